/* Keys and pointer for the end-to-end runs on KWin, through KWin's own
 * fake-input protocol (org_kde_kwin_fake_input): a person's keyboard and
 * mouse as far as the compositor and the game can tell.
 *
 * It stays connected for the whole run, for when the compositor's only input
 * device goes away, the focused window goes inactive. It reads its actions on
 * standard input, one a line:
 *   key CODE STATE      an evdev key code (linux/input-event-codes.h),
 *                       STATE 1 pressed, 0 released
 *   move X Y            the pointer to (X, Y) on the screen, in pixels
 *   button CODE STATE   a pointer button (272 left, 273 right, 274 middle)
 *   sync                waits until the compositor has taken everything sent
 *                       so far and then writes "synced" on standard output
 * and ends at the end of its input. It writes "ready" once it is allowed to
 * send input. Usage: kwininput (WAYLAND_DISPLAY names the compositor). */
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* fake_input;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
{
    (void)data;
    /* keyboard_key came with version 4; the newest both sides know is bound,
     * so that a destroy request (version 5) is sent only where it exists. */
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        uint32_t known = (uint32_t)org_kde_kwin_fake_input_interface.version;
        fake_input =
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, version < known ? version : known);
    }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* do_line: one action; returns 0 when the line is not one. */
static int do_line(struct wl_display* display, const char* line)
{
    unsigned code, state;
    double x, y;
    if (sscanf(line, "key %u %u", &code, &state) == 2) {
        org_kde_kwin_fake_input_keyboard_key(fake_input, code, state);
    } else if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x), wl_fixed_from_double(y));
    } else if (sscanf(line, "button %u %u", &code, &state) == 2) {
        org_kde_kwin_fake_input_button(fake_input, code, state);
    } else if (strncmp(line, "sync", 4) == 0) {
        if (wl_display_roundtrip(display) < 0) {
            return 0;
        }
        puts("synced");
        fflush(stdout);
        return 1;
    } else {
        return 0;
    }
    return wl_display_flush(display) >= 0;
}

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwininput: cannot connect to the compositor\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwininput: the compositor offers no org_kde_kwin_fake_input of version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Pegvault end-to-end tests", "a person's keys and mouse");
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "kwininput: the compositor refused the fake input\n");
        return 1;
    }
    puts("ready");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        if (!do_line(display, line)) {
            fprintf(stderr, "kwininput: cannot do '%s'\n", strtok(line, "\n"));
            return 1;
        }
    }
    if (wl_proxy_get_version((struct wl_proxy*)fake_input) >= 5) {
        org_kde_kwin_fake_input_destroy(fake_input);
    } else {
        wl_proxy_destroy((struct wl_proxy*)fake_input);
    }
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
