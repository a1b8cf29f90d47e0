// The start-up benchmark's marks and its exit at the first frame.
#pragma once

// The start-up benchmark's exit hook, shared by both launchers so that they
// stop the clock at exactly the same point.
//
// It watches the top-level widget. The first QEvent::Paint that widget gets
// is part of the backing-store pass that draws the whole window (the top
// level first, then every child) and then flushes it to the platform window.
// That pass runs to its end before control is back in the event loop, so a
// zero timer started from the paint event fires once the first frame has
// been drawn and handed to the platform. The timer reads CLOCK_MONOTONIC,
// prints it as
//
//     first_frame_ns <nanoseconds>
//
// on stdout, after any marks taken with mark (one "mark_ns <name> <ns>" line
// each, kept in memory until then, so marking costs a clock read), and quits
// the application, which then tears down as usual. If no frame comes within
// ten seconds (two minutes under valgrind) the program exits with status 3.
//
// Under valgrind's callgrind the instructions counted from the process's start
// are written out at that moment, as the first part of its output
// (--callgrind-out-file=FILE gives FILE.1), read by bench_startup.

class QWidget;

namespace pegvault::bench {

void exitAfterFirstFrame(QWidget& window);

/* name: a word with static storage, e.g. "main" */
void mark(const char* name);

} // namespace pegvault::bench
