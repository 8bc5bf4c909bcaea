#include "platform/fluid_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <malloc.h>
#include <cstring>
#include <tuple>
#include <vector>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Said once a run, however many players start.
void sayOnce(const char* what, const QByteArray& why) {
    static std::once_flag said;
    std::call_once(said, [&] { std::fprintf(stderr, "quillonmere: no music: %s%s%s\n", what, why.isEmpty() ? "" : ": ", why.constData()); });
}

// ALSA prints its errors on stderr unless given a handler of its own; a machine without a sound
// card would otherwise see a line at every try to open the device.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void quietAudioBackends() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    // Only if FluidSynth brought ALSA in: the game does not load it for this.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsa);
        dlclose(alsa);
    }
}
}  // namespace

// FluidSynth is opened when the music first needs it, on the music's own thread, not linked: the
// library brings some forty others with it, and binding them all at exec would delay the first
// screen by about as long again as a bare window takes to appear.
const FluidLibrary* fluidLibrary() {
    static const FluidLibrary* const loaded = []() -> const FluidLibrary* {
        void* handle = dlopen(QUILLONMERE_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            sayOnce("FluidSynth cannot be opened", dlerror());
            return nullptr;
        }
        static FluidLibrary lib;
#define FLUID_FUNCTION(name)                                                          \
    lib.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));            \
    if (!lib.name) {                                                                  \
        sayOnce("FluidSynth lacks a function", dlerror());                            \
        return nullptr;                                                               \
    }
        FLUID_FUNCTIONS(FLUID_FUNCTION)
#undef FLUID_FUNCTION
        // Once, before any synth exists: the log functions are the process's, not a synth's.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) lib.fluid_set_log_function(level, nullptr, nullptr);
        quietAudioBackends();
        return &lib;
    }();
    return loaded;
}

namespace {
// A soundfont file opened once: FluidSynth's loader is given this one open file through its file
// callbacks, under a name of ours, and reads it by position. A soundfont removed or replaced by a
// new file (a package upgrade) is still read whole through it. One changed in place (cut short or
// written over) would give FluidSynth a failed read of samples it then plays from nothing, and the
// audio thread would crash: from the first change seen on, what the first load read (the file's
// structure, which later loads read again) comes from a copy kept then, and samples read as
// silence.
class OpenSoundfont {
public:
    explicit OpenSoundfont(int fd) : fd_(fd), stamp_(stampNow()) {}
    ~OpenSoundfont() { ::close(fd_); }
    OpenSoundfont(const OpenSoundfont&) = delete;
    OpenSoundfont& operator=(const OpenSoundfont&) = delete;
    // The size it had when it was loaded: the file as FluidSynth knows it.
    qint64 size() const {
        std::lock_guard<std::mutex> g(lock_);
        return std::get<0>(stamp_);
    }

    // The first load is done: the file as it is now is the one FluidSynth knows.
    void loaded() {
        std::lock_guard<std::mutex> g(lock_);
        loading_ = false;
        stamp_ = stampNow();
    }
    // Always fills `count` bytes: never a failed read for FluidSynth.
    void read(char* into, qint64 at, qint64 count) {
        std::lock_guard<std::mutex> g(lock_);
        if (!changed_ && !loading_) changed_ = stampNow() != stamp_;
        if (changed_) return fromCopy(into, at, count);
        qint64 got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd_, into + got, size_t(count - got), off_t(at + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        if (got < count && !loading_) {
            changed_ = true;  // cut short since the last look
            return fromCopy(into, at, count);
        }
        std::memset(into + got, 0, size_t(count - got));
        if (loading_) keep(into, at, count);
    }

private:
    using Stamp = std::tuple<off_t, time_t, long>;
    Stamp stampNow() const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return {};
        return {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }
    // The first load reads the structure front to back: runs of reads join into a few pieces.
    void keep(const char* from, qint64 at, qint64 count) {
        if (!kept_.empty()) {
            auto last = std::prev(kept_.end());
            if (last->first + last->second.size() == at) {
                last->second.append(from, count);
                return;
            }
        }
        kept_[at] = QByteArray(from, count);
    }
    void fromCopy(char* into, qint64 at, qint64 count) const {
        std::memset(into, 0, size_t(count));
        auto piece = kept_.upper_bound(at);
        if (piece == kept_.begin()) return;
        --piece;
        const qint64 offset = at - piece->first;
        if (offset + count <= piece->second.size()) std::memcpy(into, piece->second.constData() + offset, size_t(count));
    }

    const int fd_;
    mutable std::mutex lock_;
    bool loading_ = true;
    bool changed_ = false;
    Stamp stamp_;
    std::map<qint64, QByteArray> kept_;
};

// One open of the soundfont by FluidSynth: a position, and a window of the file read ahead, since
// the loader reads its structure a few bytes at a time (some eighty thousand reads).
struct SoundfontReader {
    std::shared_ptr<OpenSoundfont> file;
    fluid_long_long_t pos = 0;
    std::vector<char> window;
    fluid_long_long_t windowAt = 0;
};
constexpr size_t kReadAhead = 64 * 1024;

std::mutex soundfontsLock;
std::map<std::string, std::shared_ptr<OpenSoundfont>> soundfonts;  // by the name FluidSynth is given

void* openSoundfont(const char* name) {
    std::lock_guard<std::mutex> g(soundfontsLock);
    const auto found = soundfonts.find(name);
    return found == soundfonts.end() ? nullptr : new SoundfontReader{found->second, 0, {}, 0};
}

int readSoundfont(void* buf, fluid_long_long_t count, void* handle) {
    auto* r = static_cast<SoundfontReader*>(handle);
    auto* into = static_cast<char*>(buf);
    if (count < 0) return FLUID_FAILED;
    if (size_t(count) >= kReadAhead) {
        r->file->read(into, r->pos, count);
    } else {
        if (r->window.empty() || r->pos < r->windowAt || r->pos + count > r->windowAt + fluid_long_long_t(r->window.size())) {
            r->window.resize(kReadAhead);
            r->windowAt = r->pos;
            r->file->read(r->window.data(), r->windowAt, fluid_long_long_t(kReadAhead));
        }
        std::memcpy(into, r->window.data() + (r->pos - r->windowAt), size_t(count));
    }
    r->pos += count;
    return FLUID_OK;
}

int seekSoundfont(void* handle, fluid_long_long_t offset, int origin) {
    auto* r = static_cast<SoundfontReader*>(handle);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR) base = r->pos;
    if (origin == SEEK_END) base = r->file->size();
    if (base + offset < 0) return FLUID_FAILED;
    r->pos = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSoundfont(void* handle) { return static_cast<SoundfontReader*>(handle)->pos; }

int closeSoundfont(void* handle) {
    delete static_cast<SoundfontReader*>(handle);
    return FLUID_OK;
}

// A regular file that starts as a RIFF soundfont ("sfbk"), opened without waiting on a pipe.
std::shared_ptr<OpenSoundfont> openIfSoundfont(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    auto file = std::make_shared<OpenSoundfont>(fd);
    struct stat st {};
    char head[12];
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if (::pread(fd, head, sizeof head, 0) != sizeof head) return nullptr;
    if (QByteArray(head, 4) != "RIFF" || QByteArray(head + 8, 4) != "sfbk") return nullptr;
    return file;
}

QStringList soundfontCandidates() {
    QStringList candidates;
    const QString fromEnv = qEnvironmentVariable("QUILLONMERE_SOUNDFONT");
    if (!fromEnv.isEmpty()) candidates << fromEnv;
    candidates << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    const QDir dir(QStringLiteral("/usr/share/sounds/sf2"));
    for (const QFileInfo& fi : dir.entryInfoList({"*.sf2", "*.sf3"}, QDir::Files | QDir::Readable, QDir::Name))
        candidates << fi.absoluteFilePath();
    return candidates;
}

// The first usable soundfont, opened.
std::pair<QString, std::shared_ptr<OpenSoundfont>> firstSoundfont() {
    for (const QString& path : soundfontCandidates())
        if (auto file = openIfSoundfont(path)) return {path, file};
    return {};
}

// The name a synth's soundfont is known by to our callbacks: one per synth.
std::string soundfontName(const fluid_synth_t* synth) {
    return "quillonmere-soundfont:" + std::to_string(reinterpret_cast<uintptr_t>(synth));
}

constexpr int kPolyphony = 128;  // the busiest tune, the title, sounds at most 114 voices at once
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;
// Past the highest MIDI bank (16383): with the soundfont's banks moved this far, no program is found.
constexpr int kNoBank = 16384;
}  // namespace

QString findSoundfont() { return firstSoundfont().first; }

fluid_synth_t* newMusicSynth(const FluidLibrary* fs, fluid_settings_t* settings, int* soundfont) {
    fs->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fs->fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    // ProgramsOnDemand resets the synth at each loop point itself.
    fs->fluid_settings_setint(settings, "player.reset-synth", 0);
    // The player steps inside the synth's rendering, so the callbacks run between two blocks of
    // audio, never while the synth renders; the system timer would call them from another thread.
    fs->fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = fs->new_fluid_synth(settings);
    *soundfont = FLUID_FAILED;
    if (!synth) return nullptr;
    auto [path, file] = firstSoundfont();
    if (!file) {
        sayOnce("no usable soundfont", "set QUILLONMERE_SOUNDFONT or install fluid-soundfont-gm");
        return synth;
    }
    fluid_sfloader_t* loader = fs->new_fluid_defsfloader(settings);
    fs->fluid_sfloader_set_callbacks(loader, &openSoundfont, &readSoundfont, &seekSoundfont, &tellSoundfont, &closeSoundfont);
    fs->fluid_synth_add_sfloader(synth, loader);  // the synth owns it from here on
    const std::string name = soundfontName(synth);
    {
        std::lock_guard<std::mutex> g(soundfontsLock);
        soundfonts[name] = file;
    }
    *soundfont = fs->fluid_synth_sfload(synth, name.c_str(), 0);
    file->loaded();
#ifdef __GLIBC__
    // Reading the soundfont's structure takes some megabytes for a moment; the allocator would
    // keep them for the game's whole run.
    malloc_trim(0);
#endif
    if (*soundfont == FLUID_FAILED) sayOnce("the soundfont cannot be read", QFile::encodeName(path));
    return synth;
}

void deleteMusicSynth(const FluidLibrary* fs, fluid_synth_t* synth) {
    if (!synth) return;
    fs->delete_fluid_synth(synth);
    std::lock_guard<std::mutex> g(soundfontsLock);
    soundfonts.erase(soundfontName(synth));
}

int ProgramsOnDemand::onEvent(void* data, fluid_midi_event_t* event) {
    auto* d = static_cast<ProgramsOnDemand*>(data);
    const FluidLibrary* fs = d->fs;
    d->passes(fs->fluid_player_get_current_tick(d->player));
    const int type = fs->fluid_midi_event_get_type(event);
    const int channel = fs->fluid_midi_event_get_channel(event);
    if (channel >= 0 && channel < kChannels && !d->named[channel]) {
        if (type == kProgramChange) {
            d->named[channel] = true;
        } else if (type == kNoteOn && fs->fluid_midi_event_get_velocity(event) > 0) {
            fs->fluid_synth_program_select(d->synth, channel, d->soundfont, channel == kDrumChannel ? kDrumBank : 0, 0);
            d->named[channel] = true;
        }
    }
    return fs->fluid_synth_handle_midi_event(d->synth, event);
}

int ProgramsOnDemand::onTick(void* data, int tick) {
    static_cast<ProgramsOnDemand*>(data)->passes(tick);
    return FLUID_OK;
}

void ProgramsOnDemand::passes(int tick) {
    if (tick < lastTick) newPass();
    lastTick = tick;
}

void ProgramsOnDemand::newPass() {
    const int offset = fs->fluid_synth_get_bank_offset(synth, soundfont);
    fs->fluid_synth_set_bank_offset(synth, soundfont, kNoBank);
    fs->fluid_synth_system_reset(synth);
    fs->fluid_synth_set_bank_offset(synth, soundfont, offset);
    named.fill(false);
}

void ProgramsOnDemand::reset() {
    for (int channel = 0; channel < kChannels; ++channel) fs->fluid_synth_unset_program(synth, channel);
    named.fill(false);
    lastTick = 0;
}

void ProgramsOnDemand::attach(fluid_player_t* p) {
    player = p;
    lastTick = 0;
    fs->fluid_player_set_playback_callback(p, &ProgramsOnDemand::onEvent, this);
    fs->fluid_player_set_tick_callback(p, &ProgramsOnDemand::onTick, this);
}
