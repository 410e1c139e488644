#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with the arguments and extra environment; its pid, or none when it cannot start.
std::optional<pid_t> Start(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                           const fs::path& output) {
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
    }
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// The exit code of a program run to its end with a shell.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits up to the timeout for the process; its exit code, or none while it still runs.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

void Stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  if (!WaitFor(pid, std::chrono::seconds(5))) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, std::chrono::seconds(5));
  }
}

std::uint32_t Card(const std::string& data, std::size_t field) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[field * 4 + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// A true-colour window dump (xwd) of 24-bit pixels as an RGB surface; null for any other kind.
engine::SdlHandle<SDL_Surface> ReadDump(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 100) return nullptr;
  const std::uint32_t headerSize = Card(data, 0), width = Card(data, 4), height = Card(data, 5);
  const std::uint32_t byteOrder = Card(data, 7), bitsPerPixel = Card(data, 11), bytesPerLine = Card(data, 12);
  const std::uint32_t colours = Card(data, 19);
  const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
  const std::uint32_t step = bitsPerPixel / 8;
  if ((step != 3 && step != 4) || width == 0 || height == 0 || data.size() < start + std::size_t{bytesPerLine} * height) {
    return nullptr;
  }
  engine::SdlHandle<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 24, SDL_PIXELFORMAT_RGB24));
  for (std::uint32_t y = 0; y < height; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * static_cast<std::uint32_t>(surface->pitch);
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(data.data() + start + y * bytesPerLine + x * step);
      // 0x00RRGGBB, least significant byte first unless the dump says otherwise.
      const unsigned char* last = p + step - 1;
      const std::uint32_t pixel = byteOrder == 0 ? (p[0] | p[1] << 8 | p[2] << 16) : (last[0] | last[-1] << 8 | last[-2] << 16);
      row[x * 3] = static_cast<Uint8>(pixel >> 16);
      row[x * 3 + 1] = static_cast<Uint8>(pixel >> 8);
      row[x * 3 + 2] = static_cast<Uint8>(pixel);
    }
  }
  return surface;
}

}  // namespace

// The real game in a window on a virtual display: it opens, takes a click, is photographed into the build
// folder and quits in order on SIGTERM. Skipped where no display server can be started.
TEST(WindowSmoke, TheGameOpensItsWindowTakesAClickAndQuits) {
  if (Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed";
  }
  const fs::path dir = fs::temp_directory_path() / ("tidewell-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const auto server = Start({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "720x1280x24",
                             "-nolisten", "tcp"},
                            {}, dir / "xvfb.txt");
  ::close(pipeEnds[1]);
  std::string number;
  pollfd wait{pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (::poll(&wait, 1, 10000) > 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(pipeEnds[0]);
  if (!server || number.empty()) {
    if (server) Stop(*server);
    GTEST_SKIP() << "no display server could be started";
  }
  const std::string display = ":" + number;

  const auto game = Start({TIDEWELL_BINARY, "--data-dir", (dir / "data").string()},
                          // The system's display libraries (D-Bus) keep memory to the end; in a sanitizer build
                          // that is no fault of the game's.
                          {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"},
                          dir / "game.txt");
  ASSERT_TRUE(game);
  const std::string x = "DISPLAY=" + display + " ";
  const int found = Shell(x + "timeout 20 xdotool search --sync --name '^Tidewell$' > " + (dir / "window.txt").string());
  EXPECT_EQ(found, 0) << "the window did not show";
  // Past the loading screen.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(Shell(x + "xdotool search --name '^Tidewell$' mousemove --window %1 200 400 click 1"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const fs::path dump = dir / "screen.xwd";
  EXPECT_EQ(Shell(x + "xwd -root -silent > " + dump.string()), 0);
  EXPECT_FALSE(WaitFor(*game, std::chrono::milliseconds(10))) << "the game ended early";

  ::kill(*game, SIGTERM);
  const auto code = WaitFor(*game, std::chrono::seconds(20));
  if (!code) Stop(*game);
  EXPECT_EQ(code, std::optional<int>(0));
  Stop(*server);

  const auto picture = ReadDump(dump);
  ASSERT_TRUE(picture) << "the screen dump is not a true-colour picture";
  const fs::path shot = fs::path(TIDEWELL_BUILD_DIR) / "tidewell-window.png";
  EXPECT_EQ(IMG_SavePNG(picture.get(), shot.c_str()), 0) << IMG_GetError();
  // The window is drawn: the middle of the screen is not black.
  const auto* middle = static_cast<const Uint8*>(picture->pixels) + (picture->h / 2) * picture->pitch + picture->w / 2 * 3;
  EXPECT_GT(middle[0] + middle[1] + middle[2], 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
