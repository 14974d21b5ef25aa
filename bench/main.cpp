// The benchmarks run the real program, which logs to standard error: thousands of lines, stack
// traces among them, that would bury the results. What goes to standard error from here on is
// written to rivelane_bench.log beside this program, and the benchmark library's own words, the
// machine's description among them, still reach the terminal.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <benchmark/benchmark.h>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::filesystem::path log =
      std::filesystem::read_symlink("/proc/self/exe").replace_extension(".log");
  const int log_file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (log_file < 0) {
    std::perror(log.c_str());
    return 1;
  }
  std::fflush(stderr);
  // Never destroyed, as std::cerr is flushed after main has returned.
  auto* const terminal = new __gnu_cxx::stdio_filebuf<char>(dup(STDERR_FILENO), std::ios::out);
  dup2(log_file, STDERR_FILENO);
  close(log_file);
  std::cerr.rdbuf(terminal);
  std::cerr << "The program's log: " << log.string() << std::endl;

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
