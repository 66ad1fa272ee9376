// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
//
// activation_token [app id]: asks the Wayland compositor for an XDG activation token, as a
// launcher does for a program it starts, and prints it. For the Wayland end-to-end test, which
// hands the token to a second start of Quorril.
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct xdg_activation_v1 *g_activation;
static char *g_token;

static void Global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        g_activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void GlobalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener kRegistryListener = {Global, GlobalRemove};

static void Done(void *data, struct xdg_activation_token_v1 *provider, const char *value)
{
    (void)data;
    (void)provider;
    g_token = strdup(value);
}

static const struct xdg_activation_token_v1_listener kTokenListener = {Done};

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "activation_token: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, NULL);
    wl_display_roundtrip(display);
    if (g_activation == NULL) {
        fprintf(stderr, "activation_token: the compositor offers no xdg_activation_v1\n");
        return 2;
    }
    struct xdg_activation_token_v1 *provider = xdg_activation_v1_get_activation_token(g_activation);
    xdg_activation_token_v1_add_listener(provider, &kTokenListener, NULL);
    if (argc > 1)
        xdg_activation_token_v1_set_app_id(provider, argv[1]);
    xdg_activation_token_v1_commit(provider);
    while (g_token == NULL && wl_display_dispatch(display) != -1) {
    }
    if (g_token == NULL)
        return 1;
    printf("%s\n", g_token);
    return 0;
}
