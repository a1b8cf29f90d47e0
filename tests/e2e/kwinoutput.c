/* A new scale for KWin's screens, set as Plasma's display settings set it:
 * through KWin's own output-management protocol (kde_output_management_v2),
 * one configuration that gives every output device the scale, applied at
 * once.
 *
 * Usage: kwinoutput SCALE (WAYLAND_DISPLAY names the compositor). It writes
 * "applied" and exits 0 once KWin has taken the configuration, or says why
 * not and exits 1. */
#include "kde-output-device-v2-client-protocol.h"
#include "kde-output-management-v2-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

enum { MostDevices = 8 };

static struct kde_output_management_v2* management;
static struct kde_output_device_v2* devices[MostDevices];
static int device_count;
static int outcome; /* 1 applied, -1 failed */

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, kde_output_management_v2_interface.name) == 0) {
        management = wl_registry_bind(registry, name, &kde_output_management_v2_interface, 1);
    } else if (strcmp(interface, kde_output_device_v2_interface.name) == 0 && device_count < MostDevices) {
        devices[device_count++] = wl_registry_bind(registry, name, &kde_output_device_v2_interface, 1);
    }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static void applied(void* data, struct kde_output_configuration_v2* configuration)
{
    (void)data;
    (void)configuration;
    outcome = 1;
}

static void failed(void* data, struct kde_output_configuration_v2* configuration)
{
    (void)data;
    (void)configuration;
    outcome = -1;
}

static const struct kde_output_configuration_v2_listener configuration_listener = {applied, failed};

int main(int argc, char** argv)
{
    char* end = NULL;
    const double scale = argc == 2 ? strtod(argv[1], &end) : 0.0;
    if (argc != 2 || *end != '\0' || scale <= 0.0) {
        fprintf(stderr, "usage: kwinoutput SCALE\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwinoutput: cannot connect to the compositor\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!management || device_count == 0) {
        fprintf(stderr, "kwinoutput: the compositor offers no kde_output_management_v2 or no output device\n");
        return 1;
    }
    /* The devices tell their state before a configuration may name them. */
    wl_display_roundtrip(display);
    struct kde_output_configuration_v2* configuration = kde_output_management_v2_create_configuration(management);
    kde_output_configuration_v2_add_listener(configuration, &configuration_listener, NULL);
    for (int i = 0; i < device_count; ++i) {
        kde_output_configuration_v2_scale(configuration, devices[i], wl_fixed_from_double(scale));
    }
    kde_output_configuration_v2_apply(configuration);
    while (outcome == 0) {
        if (wl_display_dispatch(display) < 0) {
            fprintf(stderr, "kwinoutput: the connection to the compositor broke\n");
            return 1;
        }
    }
    if (outcome < 0) {
        fprintf(stderr, "kwinoutput: the compositor refused scale %g\n", scale);
        return 1;
    }
    puts("applied");
    wl_display_disconnect(display);
    return 0;
}
