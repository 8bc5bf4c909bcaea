#include "platform/midi_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace {
// FluidSynth's player holds at most this many tracks; a file with more never loads.
constexpr int kMaxTracks = 128;
constexpr uint32_t kDefaultTempo = 500000;  // microseconds a quarter note, until a tune sets one
constexpr double kShortestTuneUs = 1e6;

struct TempoChange {
    uint64_t tick;
    uint32_t usPerQuarter;
};

class Bytes {
public:
    Bytes(const uint8_t* at, size_t size) : at_(at), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    size_t left() const { return size_ - pos_; }
    bool byte(uint8_t& out) {
        if (atEnd()) return false;
        out = at_[pos_++];
        return true;
    }
    bool skip(size_t n) {
        if (n > left()) return false;
        pos_ += n;
        return true;
    }
    const uint8_t* here() const { return at_ + pos_; }
    // A variable-length number: at most four bytes, as the format allows.
    bool varlen(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b)) return false;
            out = (out << 7) | (b & 0x7f);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool u32(uint32_t& out) {
        if (left() < 4) return false;
        const uint8_t* p = here();
        out = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        pos_ += 4;
        return true;
    }

private:
    const uint8_t* at_;
    size_t size_;
    size_t pos_ = 0;
};

int dataBytes(uint8_t status) {
    switch (status & 0xf0) {
    case 0xc0:
    case 0xd0: return 1;
    default: return 2;
    }
}

// One track's events; its length in ticks goes to *ticks, its tempo changes to *tempos.
bool checkTrack(Bytes track, uint64_t* ticks, std::vector<TempoChange>* tempos) {
    uint64_t tick = 0;
    uint8_t running = 0;  // the last channel status, for running status
    bool ended = false;
    while (!track.atEnd() && !ended) {
        uint32_t delta;
        if (!track.varlen(delta)) return false;
        tick += delta;
        uint8_t status;
        if (!track.byte(status)) return false;
        if (status < 0x80) {
            if (!running) return false;
            uint8_t data;  // the byte just read is the first data byte
            for (int i = 1; i < dataBytes(running); ++i)
                if (!track.byte(data) || data >= 0x80) return false;
            continue;
        }
        if (status < 0xf0) {
            running = status;
            for (int i = 0; i < dataBytes(status); ++i) {
                uint8_t data;
                if (!track.byte(data) || data >= 0x80) return false;
            }
        } else if (status == 0xf0 || status == 0xf7) {
            running = 0;
            uint32_t length;
            if (!track.varlen(length) || !track.skip(length)) return false;
        } else if (status == 0xff) {
            running = 0;
            uint8_t type;
            uint32_t length;
            if (!track.byte(type) || type >= 0x80 || !track.varlen(length) || length > track.left()) return false;
            const uint8_t* data = track.here();
            // The meta events the player reads must have the length the format gives them.
            switch (type) {
            case 0x2f: ended = true; [[fallthrough]];
            case 0x20:
                if (type == 0x2f ? length != 0 : length != 1) return false;
                break;
            case 0x51: {
                if (length != 3) return false;
                const uint32_t tempo = uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2];
                if (tempo == 0) return false;
                tempos->push_back({tick, tempo});
                break;
            }
            case 0x54: if (length != 5) return false; break;
            case 0x58: if (length != 4) return false; break;
            case 0x59: if (length != 2) return false; break;
            default: break;
            }
            track.skip(length);
        } else {
            return false;  // system common and real-time messages have no place in a file
        }
    }
    *ticks = tick;
    return true;
}

// How long the tune lasts, following its tempo changes.
double lengthUs(uint64_t ticks, uint16_t division, std::vector<TempoChange> tempos) {
    std::stable_sort(tempos.begin(), tempos.end(), [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double us = 0;
    uint64_t at = 0;
    uint32_t tempo = kDefaultTempo;
    for (const TempoChange& c : tempos) {
        if (c.tick >= ticks) break;
        us += double(c.tick - at) * tempo / division;
        at = c.tick;
        tempo = c.usPerQuarter;
    }
    return us + double(ticks - at) * tempo / division;
}
}  // namespace

namespace {
// The tune's length in microseconds, or a negative number when it is not whole MIDI.
double checkedLengthUs(const QByteArray& bytes) {
    Bytes file(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    constexpr double kNot = -1;
    if (file.left() < 14 || std::string_view(reinterpret_cast<const char*>(file.here()), 4) != "MThd") return kNot;
    file.skip(4);
    uint32_t headerLength = 0;
    file.u32(headerLength);
    if (headerLength != 6) return kNot;
    const uint8_t* h = file.here();
    const int format = h[0] << 8 | h[1];
    const int tracks = h[2] << 8 | h[3];
    const uint16_t division = uint16_t(h[4] << 8 | h[5]);
    file.skip(6);
    if (format > 2 || tracks < 1 || tracks > kMaxTracks) return kNot;
    if (division == 0 || (division & 0x8000)) return kNot;  // no SMPTE time: the player has none

    uint64_t longest = 0;
    std::vector<TempoChange> tempos;
    for (int found = 0; found < tracks;) {
        if (file.left() < 8) return kNot;
        const std::string_view id(reinterpret_cast<const char*>(file.here()), 4);
        if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) return kNot;
        file.skip(4);
        uint32_t length = 0;
        file.u32(length);
        if (length > file.left()) return kNot;
        if (id == "MTrk") {
            uint64_t ticks = 0;
            if (!checkTrack(Bytes(file.here(), length), &ticks, &tempos)) return kNot;
            longest = std::max(longest, ticks);
            ++found;
        }
        file.skip(length);  // other chunks are passed over, as the player does
    }
    return lengthUs(longest, division, std::move(tempos));
}
}  // namespace

bool isSoundMidi(const QByteArray& bytes) { return checkedLengthUs(bytes) >= kShortestTuneUs; }

double tuneSeconds(const QByteArray& bytes) { return std::max(0.0, checkedLengthUs(bytes) / 1e6); }

std::optional<QByteArray> readMidiTune(const QString& name) {
    std::optional<QByteArray> bytes = readRegularFile(name, kMaxTuneSize);
    if (!bytes || !isSoundMidi(*bytes)) return std::nullopt;
    return bytes;
}
