// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>
#include <QString>
#include <type_traits>

// Functions of a shared library that the program loads when it first needs them instead of
// linking it: a library in the program's own list costs every symbol lookup of every library at
// every start. The library keeps its symbols to itself and stays loaded for the run.
class LibraryFunctions
{
public:
    // Loads lib<name>.so.<major>.
    LibraryFunctions(const QString &name, int major) : m_library(name, major)
    {
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        m_complete = m_library.load();
    }

    // Sets `function` to the library's function called `name` (functions of the libraries it
    // depends on are found too).
    template <class Function> void Resolve(Function &function, const char *name)
    {
        function = m_complete ? reinterpret_cast<Function>(m_library.resolve(name)) : nullptr;
        m_complete = m_complete && function != nullptr;
        static_assert(std::is_pointer_v<Function>);
    }

    // Whether the library loaded and every function asked for was found.
    bool Complete() const { return m_complete; }

private:
    QLibrary m_library;
    bool m_complete = false;
};
