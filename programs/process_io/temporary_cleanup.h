#pragma once
// The temporary files a process is writing, kept where a signal handler can
// find them: a program ended by a termination signal (its console window
// closed, Ctrl+C) removes them before it ends.

#include <filesystem>

namespace zmt::process_io {

// Keeps `path` until forget_temporary(token). Returns -1 when it cannot be
// kept (too many at once, too long a name): such a file is left, and the
// next run in its folder removes it.
int remember_temporary(const std::filesystem::path& path);
void forget_temporary(int token);

// SIGTERM, SIGINT and SIGHUP remove the temporary files being written and
// then end the process by the same signal, as it would have ended without
// this. The handler runs on the one thread that does not block them, the
// main thread, which creates and renames the files: the pool's threads
// block them (core::ThreadPool), so that the handler never runs beside
// itself or beside the thread whose files it removes. A second signal of
// the three, of the same kind or another, waits until the files are gone. A
// signal that the program was started with ignored stays ignored (`nohup`).
void remove_temporaries_on_termination();

}  // namespace zmt::process_io
