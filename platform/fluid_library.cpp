#include "platform/fluid_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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
// callbacks, under a name of ours, and reads it by position.
struct OpenSoundfont {
    int fd = -1;
    ~OpenSoundfont() {
        if (fd >= 0) ::close(fd);
    }
};

struct SoundfontReader {
    std::shared_ptr<OpenSoundfont> file;
    fluid_long_long_t pos = 0;
};

std::mutex soundfontsLock;
std::map<fluid_synth_t*, std::pair<std::string, std::shared_ptr<OpenSoundfont>>> soundfonts;

void* openSoundfont(const char* name) {
    std::lock_guard<std::mutex> g(soundfontsLock);
    for (const auto& [synth, entry] : soundfonts)
        if (entry.first == name) return new SoundfontReader{entry.second, 0};
    return nullptr;
}

int readSoundfont(void* buf, fluid_long_long_t count, void* handle) {
    auto* r = static_cast<SoundfontReader*>(handle);
    auto* into = static_cast<char*>(buf);
    while (count > 0) {
        const ssize_t n = ::pread(r->file->fd, into, size_t(count), off_t(r->pos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FLUID_FAILED;  // a file cut short under us gives no more samples
        into += n;
        count -= n;
        r->pos += n;
    }
    return FLUID_OK;
}

int seekSoundfont(void* handle, fluid_long_long_t offset, int origin) {
    auto* r = static_cast<SoundfontReader*>(handle);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR) base = r->pos;
    if (origin == SEEK_END) {
        struct stat st {};
        if (::fstat(r->file->fd, &st) != 0) return FLUID_FAILED;
        base = st.st_size;
    }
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
    auto file = std::make_shared<OpenSoundfont>();
    file->fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file->fd < 0) return nullptr;
    struct stat st {};
    char head[12];
    if (::fstat(file->fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if (::pread(file->fd, head, sizeof head, 0) != sizeof head) return nullptr;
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

constexpr int kPolyphony = 128;  // the busiest tune, the title, sounds at most 114 voices at once
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;
}  // namespace

QString findSoundfont() { return firstSoundfont().first; }

fluid_synth_t* newMusicSynth(const FluidLibrary* fs, fluid_settings_t* settings, int* soundfont) {
    fs->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fs->fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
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
    const std::string name = "quillonmere-soundfont:" + std::to_string(reinterpret_cast<uintptr_t>(synth));
    {
        std::lock_guard<std::mutex> g(soundfontsLock);
        soundfonts[synth] = {name, file};
    }
    *soundfont = fs->fluid_synth_sfload(synth, name.c_str(), 0);
    if (*soundfont == FLUID_FAILED) sayOnce("the soundfont cannot be read", QFile::encodeName(path));
    return synth;
}

void deleteMusicSynth(const FluidLibrary* fs, fluid_synth_t* synth) {
    if (!synth) return;
    fs->delete_fluid_synth(synth);
    std::lock_guard<std::mutex> g(soundfontsLock);
    soundfonts.erase(synth);
}

int ProgramsOnDemand::onEvent(void* data, fluid_midi_event_t* event) {
    auto* d = static_cast<ProgramsOnDemand*>(data);
    const FluidLibrary* fs = d->fs;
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

void ProgramsOnDemand::reset() {
    for (int channel = 0; channel < kChannels; ++channel) fs->fluid_synth_unset_program(synth, channel);
    named.fill(false);
}

void ProgramsOnDemand::attach(fluid_player_t* player) { fs->fluid_player_set_playback_callback(player, &ProgramsOnDemand::onEvent, this); }
