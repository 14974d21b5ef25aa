// The tests' main. Each test runs in a process of its own, as CTest runs them: the program keeps
// process-wide state, such as the class descriptions, that nothing resets between two tests. Run
// by hand with a filter that selects several, the binary runs itself once for each.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/emulator.h"

namespace {

// Set in the process that runs one test.
constexpr const char* kOneTest = "RIVELANE_ONE_TEST";

// What runs this binary with `arguments`: under an emulator, the emulator with the binary's path,
// as the host cannot execute it by itself.
std::vector<std::string> CommandForSelf(const std::vector<std::string>& arguments) {
  if constexpr (!rivelane::kUnderEmulator) return arguments;
  std::vector<std::string> command;
  const std::string_view emulator = rivelane::kEmulator;
  for (std::size_t start = 0, end = 0; start < emulator.size(); start = end + 1) {
    end = std::min(emulator.find(' ', start), emulator.size());
    if (end > start) command.emplace_back(emulator.substr(start, end - start));
  }
  command.push_back(std::filesystem::read_symlink("/proc/self/exe"));
  command.insert(command.end(), arguments.begin() + 1, arguments.end());
  return command;
}

// Runs this binary with `arguments`, and gives its exit status; its standard output goes to
// `output` if that is given, else where ours goes.
int RunSelf(const std::vector<std::string>& arguments, std::string* output = nullptr) {
  const std::vector<std::string> command = CommandForSelf(arguments);
  int pipe_ends[2] = {-1, -1};
  if (output && pipe(pipe_ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (output) {
      dup2(pipe_ends[1], STDOUT_FILENO);
      close(pipe_ends[0]);
      close(pipe_ends[1]);
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    setenv(kOneTest, "1", 1);
    if constexpr (rivelane::kUnderEmulator) {
      execvp(argv[0], argv.data());
    } else {
      execv("/proc/self/exe", argv.data());
    }
    _exit(127);
  }
  if (output) {
    close(pipe_ends[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
      output->append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The full names of the tests that the arguments select, as --gtest_list_tests gives them:
// "Suite." on a line, then "  Name" on each of the next, either perhaps followed by a comment.
std::vector<std::string> SelectedTests(std::vector<std::string> arguments) {
  arguments.emplace_back("--gtest_list_tests");
  std::string listing;
  if (RunSelf(arguments, &listing) != 0) return {};
  std::vector<std::string> names;
  std::string suite;
  for (std::size_t start = 0, end; start < listing.size(); start = end + 1) {
    end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    std::string_view line(listing.data() + start, end - start);
    line = line.substr(0, line.find("  #"));
    if (line.starts_with("  ")) {
      line.remove_prefix(2);
      names.push_back(suite + std::string(line.substr(0, line.find(' '))));
    } else if (line.ends_with('.')) {
      suite = line;
    }
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // Every flag but the filter goes to each test's process too.
  std::vector<std::string> arguments;
  for (std::string_view argument : std::vector<std::string_view>(argv, argv + argc)) {
    if (!argument.starts_with("--gtest_filter=")) arguments.emplace_back(argument);
  }
  testing::InitGoogleMock(&argc, argv);
  if (std::getenv(kOneTest) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  arguments.push_back("--gtest_filter=" + GTEST_FLAG_GET(filter));
  const std::vector<std::string> tests = SelectedTests(arguments);
  if (tests.size() <= 1) return RUN_ALL_TESTS();

  arguments.pop_back();
  std::vector<std::string> failed;
  for (const std::string& test : tests) {
    arguments.push_back("--gtest_filter=" + test);
    if (RunSelf(arguments) != 0) failed.push_back(test);
    arguments.pop_back();
  }
  std::printf("\n%zu tests, each in a process of its own: %zu passed, %zu failed\n", tests.size(),
              tests.size() - failed.size(), failed.size());
  for (const std::string& test : failed) std::printf("  FAILED %s\n", test.c_str());
  return failed.empty() ? 0 : 1;
}
