// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopCalculator.h"

#include "product/ProductInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Only GIO's types and constants: its functions are reached through Gio below.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace {

// GIO reports some failures with code 0 (a failed fork, an entry without a command line). The
// person must still be told that nothing started, and 0 reads as success, so those get this code.
constexpr int kFailureWithoutCode = -1;

// Named when no system applications folder exists at all: where distributions install calculators.
constexpr char kFallbackApplicationsFolder[] = "/usr/share/applications";

// The GIO, GObject and GLib functions the launch needs. Linking GIO would cost every start its
// dynamic linking and memory (GIO pulls in GObject, libmount, libselinux and more), while most runs
// never launch the calculator; so GIO is loaded at the first launch instead, and the few GLib
// functions come through it as well: GLib comes with Qt, but a library in the program's own list
// costs every symbol lookup of every library at every start.
struct Gio
{
    decltype(&g_app_info_get_all) appInfoGetAll;
    decltype(&g_app_info_get_commandline) appInfoGetCommandline;
    decltype(&g_app_info_get_id) appInfoGetId;
    decltype(&g_app_info_launch) appInfoLaunch;
    decltype(&g_app_launch_context_new) appLaunchContextNew;
    decltype(&g_app_launch_context_unsetenv) appLaunchContextUnsetenv;
    decltype(&g_desktop_app_info_get_boolean) desktopAppInfoGetBoolean;
    decltype(&g_desktop_app_info_get_categories) desktopAppInfoGetCategories;
    decltype(&g_desktop_app_info_get_is_hidden) desktopAppInfoGetIsHidden;
    decltype(&g_desktop_app_info_get_show_in) desktopAppInfoGetShowIn;
    decltype(&g_desktop_app_info_get_string) desktopAppInfoGetString;
    decltype(&g_desktop_app_info_get_type) desktopAppInfoGetType;
    decltype(&g_desktop_app_info_new) desktopAppInfoNew;
    decltype(&g_error_free) errorFree;
    decltype(&g_find_program_in_path) findProgramInPath;
    decltype(&g_free) free;
    decltype(&g_list_free_full) listFreeFull;
    decltype(&g_object_unref) objectUnref;
    decltype(&g_shell_parse_argv) shellParseArgv;
    decltype(&g_strfreev) strfreev;
    decltype(&g_type_check_instance_is_a) typeCheckInstanceIsA;
};

std::optional<Gio> LoadGio()
{
    // Kept loaded for the run, with its symbols to itself (QLibrary's default). The GObject and
    // GLib functions are found too: they come with GIO, which depends on both.
    QLibrary library(QStringLiteral("gio-2.0"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        return std::nullopt;
    Gio gio{};
    bool complete = true;
    const auto resolve = [&library, &complete](auto &function, const char *name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function != nullptr;
    };
    resolve(gio.appInfoGetAll, "g_app_info_get_all");
    resolve(gio.appInfoGetCommandline, "g_app_info_get_commandline");
    resolve(gio.appInfoGetId, "g_app_info_get_id");
    resolve(gio.appInfoLaunch, "g_app_info_launch");
    resolve(gio.appLaunchContextNew, "g_app_launch_context_new");
    resolve(gio.appLaunchContextUnsetenv, "g_app_launch_context_unsetenv");
    resolve(gio.desktopAppInfoGetBoolean, "g_desktop_app_info_get_boolean");
    resolve(gio.desktopAppInfoGetCategories, "g_desktop_app_info_get_categories");
    resolve(gio.desktopAppInfoGetIsHidden, "g_desktop_app_info_get_is_hidden");
    resolve(gio.desktopAppInfoGetShowIn, "g_desktop_app_info_get_show_in");
    resolve(gio.desktopAppInfoGetString, "g_desktop_app_info_get_string");
    resolve(gio.desktopAppInfoGetType, "g_desktop_app_info_get_type");
    resolve(gio.desktopAppInfoNew, "g_desktop_app_info_new");
    resolve(gio.errorFree, "g_error_free");
    resolve(gio.findProgramInPath, "g_find_program_in_path");
    resolve(gio.free, "g_free");
    resolve(gio.listFreeFull, "g_list_free_full");
    resolve(gio.objectUnref, "g_object_unref");
    resolve(gio.shellParseArgv, "g_shell_parse_argv");
    resolve(gio.strfreev, "g_strfreev");
    resolve(gio.typeCheckInstanceIsA, "g_type_check_instance_is_a");
    if (!complete)
        return std::nullopt;
    return gio;
}

// Loaded at the first call and kept for the run, as is a failure: null when GIO cannot be loaded
// or lacks one of the functions.
const Gio *LoadedGio()
{
    static const std::optional<Gio> gio = LoadGio();
    return gio.has_value() ? &*gio : nullptr;
}

// What G_IS_DESKTOP_APP_INFO checks.
bool IsDesktopAppInfo(const Gio &gio, GAppInfo *info)
{
    return gio.typeCheckInstanceIsA(reinterpret_cast<GTypeInstance *>(info),
                                    gio.desktopAppInfoGetType());
}

// A GObject reaches its interfaces through the same pointer, so G_APP_INFO's checked cast is
// only a check; the entry is known to be a GDesktopAppInfo, which is a GAppInfo.
GAppInfo *AsAppInfo(GDesktopAppInfo *info)
{
    return reinterpret_cast<GAppInfo *>(info);
}

using DesktopAppInfoPtr = std::unique_ptr<GDesktopAppInfo, decltype(&g_object_unref)>;
using GCharPtr = std::unique_ptr<gchar, decltype(&g_free)>;
using GStrvPtr = std::unique_ptr<gchar *, decltype(&g_strfreev)>;
using GErrorPtr = std::unique_ptr<GError, decltype(&g_error_free)>;

// Each desktop's own calculator, by the names desktops put in XDG_CURRENT_DESKTOP, best first.
struct OwnCalculator
{
    const char *desktop;
    const char *desktopId;
};
constexpr OwnCalculator kOwnCalculators[] = {
    {"GNOME", "org.gnome.Calculator.desktop"},
    {"GNOME", "gnome-calculator.desktop"},
    {"Unity", "org.gnome.Calculator.desktop"},
    {"Unity", "gnome-calculator.desktop"},
    {"Budgie", "org.gnome.Calculator.desktop"},
    {"Cinnamon", "org.gnome.Calculator.desktop"},
    {"X-Cinnamon", "org.gnome.Calculator.desktop"},
    {"KDE", "org.kde.kcalc.desktop"},
    {"KDE", "kcalc.desktop"},
    {"MATE", "mate-calc.desktop"},
    {"XFCE", "galculator.desktop"},
    {"LXDE", "galculator.desktop"},
    {"Pantheon", "io.elementary.calculator.desktop"},
    {"Deepin", "deepin-calculator.desktop"},
    {"DDE", "deepin-calculator.desktop"},
};

// Calculators found on many desktops, tried in this order when the desktop's own is not there.
constexpr const char *kWellKnownCalculators[] = {
    "org.gnome.Calculator.desktop",
    "gnome-calculator.desktop",
    "org.kde.kcalc.desktop",
    "kcalc.desktop",
    "mate-calc.desktop",
    "galculator.desktop",
    "qalculate-gtk.desktop",
    "io.github.Qalculate.desktop",
    "qalculate-qt.desktop",
    "io.github.Qalculate.qalculate-qt.desktop",
    "org.speedcrunch.SpeedCrunch.desktop",
    "speedcrunch.desktop",
    "io.elementary.calculator.desktop",
    "deepin-calculator.desktop",
    "org.kde.kalk.desktop",
    "xcalc.desktop",
};

bool ProgramExists(const Gio &gio, const char *program)
{
    return GCharPtr(gio.findProgramInPath(program), gio.free) != nullptr;
}

// GIO itself refuses most of these entries on load; asking again keeps the rule the same on every
// GLib. NoDisplay entries stay eligible: they hide a program from menus (menu editors set it when
// the person unticks an item), but the program is installed and starts like any other.
bool IsLaunchable(const Gio &gio, GDesktopAppInfo *info)
{
    if (gio.desktopAppInfoGetIsHidden(info))
        return false;
    // OnlyShowIn / NotShowIn, judged against XDG_CURRENT_DESKTOP.
    if (!gio.desktopAppInfoGetShowIn(info, nullptr))
        return false;
    const GCharPtr tryExec(gio.desktopAppInfoGetString(info, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC),
                           gio.free);
    if (tryExec != nullptr && tryExec.get()[0] != '\0' && !ProgramExists(gio, tryExec.get()))
        return false;
    // The executable that GIO reports keeps the Exec line's quotes, so read the program from the
    // command line the way GIO will run it.
    const char *commandLine = gio.appInfoGetCommandline(AsAppInfo(info));
    if (commandLine == nullptr || commandLine[0] == '\0') {
        // Only the session bus can start an entry without a command line.
        return gio.desktopAppInfoGetBoolean(info, "DBusActivatable");
    }
    gchar **argv = nullptr;
    if (!gio.shellParseArgv(commandLine, nullptr, &argv, nullptr))
        return false;
    const GStrvPtr arguments(argv, gio.strfreev);
    return ProgramExists(gio, arguments.get()[0]);
}

bool IsOwnEntry(const char *desktopId)
{
    return ProductInfo::kDesktopEntryId == QString::fromUtf8(desktopId);
}

bool HasCalculatorCategory(const Gio &gio, GDesktopAppInfo *info)
{
    const char *categories = gio.desktopAppInfoGetCategories(info);
    if (categories == nullptr)
        return false;
    const QStringList list = QString::fromUtf8(categories).split(u';', Qt::SkipEmptyParts);
    return list.contains(QStringLiteral("Calculator"));
}

// Desktop ids in the order they are tried: the running desktop's own calculator (each desktop
// named in XDG_CURRENT_DESKTOP in turn), the well-known calculators, then every other entry in
// the Calculator category, by id so that the choice does not depend on the order of folders.
std::vector<std::string> CandidateIds(const Gio &gio)
{
    std::vector<std::string> ids;
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        for (const OwnCalculator &own : kOwnCalculators) {
            if (desktop.compare(QLatin1String(own.desktop), Qt::CaseInsensitive) == 0)
                ids.emplace_back(own.desktopId);
        }
    }
    ids.insert(ids.end(), std::begin(kWellKnownCalculators), std::end(kWellKnownCalculators));

    std::vector<std::string> categoryIds;
    GList *all = gio.appInfoGetAll();
    for (GList *item = all; item != nullptr; item = item->next) {
        auto *info = static_cast<GAppInfo *>(item->data);
        const char *id = gio.appInfoGetId(info);
        // Only desktop entries have categories; the cast stands for G_DESKTOP_APP_INFO.
        if (id != nullptr && IsDesktopAppInfo(gio, info)
            && HasCalculatorCategory(gio, reinterpret_cast<GDesktopAppInfo *>(info)))
            categoryIds.emplace_back(id);
    }
    gio.listFreeFull(all, gio.objectUnref);
    std::sort(categoryIds.begin(), categoryIds.end());
    ids.insert(ids.end(), categoryIds.begin(), categoryIds.end());
    return ids;
}

DesktopAppInfoPtr FindCalculator(const Gio &gio)
{
    for (const std::string &id : CandidateIds(gio)) {
        if (IsOwnEntry(id.c_str()))
            continue;
        // Null when no entry has this id, when it cannot be read, or when an entry of the same
        // id earlier in the search path (the person's own folder first) hides it.
        DesktopAppInfoPtr info(gio.desktopAppInfoNew(id.c_str()), gio.objectUnref);
        if (info != nullptr && IsLaunchable(gio, info.get()))
            return info;
    }
    return DesktopAppInfoPtr(nullptr, gio.objectUnref);
}

// The folder named when no calculator is found: the first system applications folder that exists,
// in the order GIO searched them (XDG_DATA_DIRS, or "/usr/local/share:/usr/share" when that is
// unset or empty, as GLib reads it), else /usr/share/applications. The person's own applications
// folder is searched too but never named: it holds their overrides, not installed programs.
QString SearchedFolder()
{
    QStringList systemDataDirs =
        qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    if (systemDataDirs.isEmpty())
        systemDataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &base : std::as_const(systemDataDirs)) {
        if (QDir::isRelativePath(base))
            continue;
        const QString folder = QDir::cleanPath(base + QStringLiteral("/applications"));
        if (QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(folder);
    }
    return QString::fromLatin1(kFallbackApplicationsFolder);
}

// GIO starts the program through a double fork, so the child is never ours to reap. Entries that
// the session bus activates are handed to the bus without waiting for the program to answer, as
// with any launch; a program that then fails to start cannot be reported here.
//
// The launcher's token that started Quorril was spent on Quorril's own window (and a later start's
// token on bringing it back): handed on, it would make the calculator's window claim a launch
// that has ended, or complete someone else's. The calculator gets neither variable.
CalculatorLaunch Launch(const Gio &gio, GDesktopAppInfo *info)
{
    CalculatorLaunch launch;
    const std::unique_ptr<GAppLaunchContext, decltype(&g_object_unref)> context(
        gio.appLaunchContextNew(), gio.objectUnref);
    for (const char *variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        gio.appLaunchContextUnsetenv(context.get(), variable);
    GError *rawError = nullptr;
    if (gio.appInfoLaunch(AsAppInfo(info), nullptr, context.get(), &rawError)) {
        launch.outcome = CalculatorLaunch::Outcome::Launched;
        return launch;
    }
    const GErrorPtr error(rawError, gio.errorFree);
    launch.outcome = CalculatorLaunch::Outcome::Failed;
    launch.errorCode = (error != nullptr && error->code != 0) ? error->code : kFailureWithoutCode;
    return launch;
}

} // namespace

CalculatorLaunch LaunchDesktopCalculator()
{
    // Without GIO no desktop entry can be read or started, so a system missing it (or with one
    // too old to have these functions) has no calculator to offer: NotFound, as when no entry fits.
    if (const Gio *gio = LoadedGio()) {
        const DesktopAppInfoPtr calculator = FindCalculator(*gio);
        if (calculator != nullptr)
            return Launch(*gio, calculator.get());
    }
    CalculatorLaunch launch;
    launch.outcome = CalculatorLaunch::Outcome::NotFound;
    launch.searchedFolder = SearchedFolder();
    return launch;
}
