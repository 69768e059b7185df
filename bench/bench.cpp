// `make bench`: Quorvane beside a plain-Qt reference window, measured in one
// interleaved run under a virtual X display.
//
// - Start to first paint: from just before the process is spawned to the
//   first drawing into its main window, as the X server reports it (DAMAGE
//   extension), so nothing inside the process is trusted to say when it drew.
// - Resident memory 2 s after that first paint (VmRSS).
// - One slider drag move at 0, 1,000, 10,000 and 100,000 log lines, measured
//   by bench_drag in a process of its own.
// - The instructions from the process's start until it is idle with its main
//   window painted, counted by callgrind (bench_start, offscreen, settings of
//   its own). Unlike a time, the count does not move with the machine's load.
//
// Every figure is taken once per run for both programs, in alternating order,
// and printed as the minimum and the median over the runs with their ratio.
// Noise on a shared machine only ever adds time, so the start-up ratio is the
// one of the minimums.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLogSizes[] = {0, 1000, 10000, 100000};
constexpr auto kPaintTimeout = std::chrono::seconds(20);
constexpr auto kSettleBeforeMemory = std::chrono::seconds(2);
// The main window is the first large window: dialogs and helper windows are smaller.
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 400;

// ---- The DAMAGE extension, spoken directly (its client library is not needed).

xcb_extension_t g_damage = {"DAMAGE", 0};

struct DamageQueryVersionRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t clientMajor;
    uint32_t clientMinor;
};

struct DamageCreateRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t damage;
    uint32_t drawable;
    uint8_t level;
    uint8_t pad[3];
};

struct DamageNotifyEvent
{
    uint8_t responseType;
    uint8_t level;
    uint16_t sequence;
    uint32_t drawable;
    uint32_t damage;
    uint32_t timestamp;
    int16_t areaX, areaY;
    uint16_t areaWidth, areaHeight;
    int16_t geometryX, geometryY;
    uint16_t geometryWidth, geometryHeight;
};

constexpr uint8_t kDamageReportNonEmpty = 3;

unsigned sendRequest(xcb_connection_t *c, void *request, size_t size, uint8_t opcode, bool isVoid)
{
    // xcb wants two spare vectors in front of the request's own.
    xcb_protocol_request_t header = {2, &g_damage, opcode, isVoid ? uint8_t(1) : uint8_t(0)};
    struct iovec parts[4];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    return xcb_send_request(c, isVoid ? 0 : XCB_REQUEST_CHECKED, parts + 2, &header);
}

// ---- The X side ------------------------------------------------------------

struct Display
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;
};

std::optional<Display> openDisplay()
{
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection))
        return std::nullopt;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(display.connection, &g_damage);
    if (!damage || !damage->present)
        return std::nullopt;
    display.damageEvent = damage->first_event;
    DamageQueryVersionRequest version = {0, 0, 0, 1, 1};
    const unsigned cookie = sendRequest(display.connection, &version, sizeof version, 0, false);
    xcb_generic_error_t *error = nullptr;
    free(xcb_wait_for_reply(display.connection, cookie, &error));
    if (error) {
        free(error);
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

void watchForDrawing(Display &display, xcb_window_t window)
{
    DamageCreateRequest create = {0, 1, 0, xcb_generate_id(display.connection), window, kDamageReportNonEmpty, {0, 0, 0}};
    sendRequest(display.connection, &create, sizeof create, 1, true);
    xcb_flush(display.connection);
}

void drain(Display &display)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection))
        free(event);
}

// ---- Processes -------------------------------------------------------------

pid_t spawn(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

double residentMB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

struct StartFigures
{
    double firstPaintMs = 0;
    double residentMB = 0;
};

std::optional<StartFigures> measureStart(Display &display, const std::string &program)
{
    drain(display);
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn({program});
    if (pid < 0)
        return std::nullopt;
    const int fd = xcb_get_file_descriptor(display.connection);
    std::optional<Clock::time_point> painted;
    while (!painted && Clock::now() - start < kPaintTimeout) {
        xcb_generic_event_t *event = xcb_poll_for_event(display.connection);
        if (!event) {
            if (xcb_connection_has_error(display.connection))
                break;
            pollfd wait = {fd, POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == display.root)
                watchForDrawing(display, created->window);
        } else if (type == display.damageEvent) {
            const auto *drawn = reinterpret_cast<DamageNotifyEvent *>(event);
            if (drawn->geometryWidth >= kMinWidth && drawn->geometryHeight >= kMinHeight)
                painted = Clock::now();
        }
        free(event);
    }
    if (!painted) {
        stop(pid);
        return std::nullopt;
    }
    StartFigures figures;
    figures.firstPaintMs = std::chrono::duration<double, std::milli>(*painted - start).count();
    std::this_thread::sleep_for(kSettleBeforeMemory);
    figures.residentMB = residentMB(pid);
    stop(pid);
    drain(display);
    return figures;
}

// Microseconds per drag move for each log size, from one bench_drag process.
std::map<int, double> measureDrag(const std::string &dragProgram, const char *which, int moves)
{
    std::map<int, double> result;
    const std::string command = "'" + dragProgram + "' " + which + " " + std::to_string(moves);
    FILE *out = popen(command.c_str(), "r");
    if (!out)
        return result;
    int lines = 0;
    double micro = 0;
    while (std::fscanf(out, "%d %lf", &lines, &micro) == 2)
        result[lines] = micro;
    pclose(out);
    return result;
}

// ---- Figures ---------------------------------------------------------------

struct Series
{
    std::vector<double> values;
    double min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    }
};

void printRow(const char *figure, const char *unit, const Series &quorvane, const Series &reference)
{
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("| %-38s | %8.2f | %8.2f | %8.2f | %8.2f | %5.2f | %5.2f |\n", (std::string(figure) + " (" + unit + ")").c_str(),
                quorvane.min(), quorvane.median(), reference.min(), reference.median(),
                ratio(quorvane.min(), reference.min()), ratio(quorvane.median(), reference.median()));
}

std::string binDirectory()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string full(path);
    return full.substr(0, full.rfind('/'));
}

// The programs run with settings, caches and runtime files of their own,
// never the user's.
std::string g_privateRoot;

// The private folders go when the benchmark ends, whichever way it ends.
struct PrivateFoldersRemoval
{
    ~PrivateFoldersRemoval()
    {
        std::error_code ignored;
        if (!g_privateRoot.empty())
            std::filesystem::remove_all(g_privateRoot, ignored);
    }
};

bool privateFolders()
{
    char pattern[] = "/tmp/quorvane-bench-XXXXXX";
    const char *root = mkdtemp(pattern);
    if (!root)
        return false;
    const std::string base(root);
    g_privateRoot = base;
    for (const char *sub : {"/config", "/home", "/runtime"})
        if (mkdir((base + sub).c_str(), 0700) != 0)
            return false;
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    setenv("HOME", (base + "/home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (base + "/runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

// Millions of instructions bench_start runs for `which` from its start until
// idle, under callgrind with a home and settings folders of its own, fresh for
// this run.
std::optional<double> countStartInstructions(const std::string &startProgram, const char *which, int run)
{
    const std::string base = g_privateRoot + "/callgrind-" + which + "-" + std::to_string(run);
    for (const std::string &folder : {base, base + "/config", base + "/home", base + "/runtime"})
        if (mkdir(folder.c_str(), 0700) != 0)
            return std::nullopt;
    const std::string out = base + "/callgrind.out";
    const std::string command = "env QT_QPA_PLATFORM=offscreen HOME='" + base + "/home' XDG_CONFIG_HOME='" + base
        + "/config' XDG_RUNTIME_DIR='" + base + "/runtime' valgrind --tool=callgrind --callgrind-out-file='" + out
        + "' '" + startProgram + "' " + which + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::ifstream counts(out);
    std::string line;
    while (std::getline(counts, line))
        if (line.rfind("summary:", 0) == 0)
            return std::atof(line.c_str() + 8) / 1e6;
    return std::nullopt;
}

bool haveValgrind()
{
    return std::system("command -v valgrind >/dev/null 2>&1") == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 15;
    int moves = 40;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--moves") == 0)
            moves = std::max(1, std::atoi(argv[i + 1]));
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "No X display: run this under xvfb-run (make bench does).\n");
        return 2;
    }
    const PrivateFoldersRemoval removal;
    if (!privateFolders())
        return 2;
    std::optional<Display> display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "The X server offers no DAMAGE extension.\n");
        return 2;
    }
    const std::string bin = binDirectory();
    const std::string programs[2] = {bin + "/quorvane", bin + "/bench_reference"};
    const char *dragModes[2] = {"quorvane", "reference"};
    const std::string drag = bin + "/bench_drag";
    const std::string startCount = bin + "/bench_start";

    // One start of each fills the caches (fonts, the dynamic loader, the
    // preferences file) that every later start finds filled.
    for (const std::string &program : programs)
        if (!measureStart(*display, program)) {
            std::fprintf(stderr, "%s never painted its main window.\n", program.c_str());
            return 1;
        }

    Series paint[2], memory[2];
    std::map<int, Series> move[2];
    for (int run = 0; run < runs; ++run) {
        std::fprintf(stderr, "run %d of %d\n", run + 1, runs);
        for (int k = 0; k < 2; ++k) {
            const int which = (run % 2 == 0) ? k : 1 - k;
            if (const auto figures = measureStart(*display, programs[which])) {
                paint[which].values.push_back(figures->firstPaintMs);
                memory[which].values.push_back(figures->residentMB);
            }
        }
        for (int k = 0; k < 2; ++k) {
            const int which = (run % 2 == 0) ? k : 1 - k;
            for (const auto &[lines, micro] : measureDrag(drag, dragModes[which], moves))
                move[which][lines].values.push_back(micro / 1000.0);
        }
    }

    // Counting instructions gives the same figure each run: one run each.
    Series instructions[2];
    if (haveValgrind()) {
        std::fprintf(stderr, "counting the instructions of both starts under callgrind\n");
        for (int which = 0; which < 2; ++which) {
            if (const auto count = countStartInstructions(startCount, dragModes[which], 0))
                instructions[which].values.push_back(*count);
            else
                std::fprintf(stderr, "%s: callgrind gave no count\n", dragModes[which]);
        }
    } else {
        std::fprintf(stderr, "valgrind is not installed: no instruction counts\n");
    }

    std::printf("\n%d interleaved runs, %d drag moves per log size and run\n\n", runs, moves);
    std::printf("| %-38s | %8s | %8s | %8s | %8s | %5s | %5s |\n", "figure", "Q min", "Q median", "ref min",
                "ref med", "r min", "r med");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(10, '-').c_str(), std::string(10, '-').c_str(),
                std::string(7, '-').c_str(), std::string(7, '-').c_str());
    printRow("start to first paint", "ms", paint[0], paint[1]);
    printRow("resident memory 2 s after paint", "MB", memory[0], memory[1]);
    for (int lines : kLogSizes) {
        const std::string figure = "drag move, " + std::to_string(lines) + " log lines";
        printRow(figure.c_str(), "ms", move[0][lines], move[1][lines]);
    }
    printRow("start to idle, callgrind", "M instr", instructions[0], instructions[1]);
    std::printf("\nQ: Quorvane, ref: the plain-Qt reference window; r: the ratio Quorvane / reference.\n");
    return 0;
}
