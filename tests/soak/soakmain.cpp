// The soak's program, for `make soak`.
#include "tests/soak/soakdriver.h"
#include "tests/support/platform.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void usage() { std::fprintf(stderr, "usage: pegvault_soak [--events N] [--seed S] [--trace]\n"); }

bool number(const char* text, std::uint64_t& value)
{
    try {
        std::size_t used = 0;
        value = std::stoull(text, &used);
        return used == std::strlen(text);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Plays the board window on the offscreen platform; exit status 1 at the
// first broken invariant, with the seed and the event to replay it.
int main(int argc, char* argv[])
{
    std::uint64_t events = 1'000'000;
    std::uint64_t seed = pegvault::soak::DefaultSeed;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--events" || arg == "--seed") && i + 1 < argc) {
            if (!number(argv[++i], arg == "--events" ? events : seed)) {
                usage();
                return 2;
            }
        } else if (arg == "--trace") {
            trace = true;
        } else {
            usage();
            return 2;
        }
    }
    pegvault::testing::useOffscreenUnlessTold();
    QApplication app(argc, argv);

    std::printf("pegvault_soak: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    std::fflush(stdout);
    pegvault::soak::Soak::Trace printer;
    if (trace) {
        printer = [](std::int64_t event, const std::string& description) {
            std::printf("%lld %s\n", static_cast<long long>(event), description.c_str());
        };
    }
    pegvault::soak::Soak soak(seed, printer);
    if (const auto violation = soak.run(std::int64_t(events))) {
        std::printf("VIOLATION %s\n", pegvault::soak::describe(*violation).c_str());
        std::printf("replay: pegvault_soak --seed %llu --events %lld --trace\n", static_cast<unsigned long long>(seed),
                    static_cast<long long>(violation->event));
        return 1;
    }
    std::printf("%s\n", pegvault::soak::summary(seed, soak.counts()).c_str());
    return 0;
}
