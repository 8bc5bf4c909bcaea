#!/usr/bin/python3
"""Checks the game's background music files for clean endless looping.

The game replays each file from its start as soon as it ends, so every file
must start and end on sound, keep one tempo, hold no note past its end and
last long enough not to grow tiresome. Renders each file with FluidSynth to
measure what a player actually hears.

usage: check_music.py [--no-render] [file.mid ...]   (default: all in data/)
"""
import array
import math
import os
import struct
import subprocess
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))
SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
MIN_SECONDS = 30.0
EDGE = 0.5          # seconds examined at each end
SILENT_RMS = 40.0   # 16-bit RMS below this counts as silence (about -58 dBFS)

GM_NAMES = (
    'Acoustic Grand Piano,Bright Piano,Electric Grand,Honky-tonk,E.Piano 1,'
    'E.Piano 2,Harpsichord,Clavinet,Celesta,Glockenspiel,Music Box,Vibraphone,'
    'Marimba,Xylophone,Tubular Bells,Dulcimer,Drawbar Organ,Percussive Organ,'
    'Rock Organ,Church Organ,Reed Organ,Accordion,Harmonica,Tango Accordion,'
    'Nylon Guitar,Steel Guitar,Jazz Guitar,Clean Guitar,Muted Guitar,'
    'Overdriven Guitar,Distortion Guitar,Guitar Harmonics,Acoustic Bass,'
    'Fingered Bass,Picked Bass,Fretless Bass,Slap Bass 1,Slap Bass 2,'
    'Synth Bass 1,Synth Bass 2,Violin,Viola,Cello,Contrabass,Tremolo Strings,'
    'Pizzicato Strings,Orchestral Harp,Timpani,String Ensemble 1,'
    'String Ensemble 2,Synth Strings 1,Synth Strings 2,Choir Aahs,Voice Oohs,'
    'Synth Voice,Orchestra Hit,Trumpet,Trombone,Tuba,Muted Trumpet,French Horn,'
    'Brass Section,Synth Brass 1,Synth Brass 2,Soprano Sax,Alto Sax,Tenor Sax,'
    'Baritone Sax,Oboe,English Horn,Bassoon,Clarinet,Piccolo,Flute,Recorder,'
    'Pan Flute,Blown Bottle,Shakuhachi,Whistle,Ocarina,Square Lead,Saw Lead,'
    'Calliope Lead,Chiff Lead,Charang,Voice Lead,Fifths Lead,Bass+Lead,'
    'New Age Pad,Warm Pad,Polysynth Pad,Choir Pad,Bowed Pad,Metallic Pad,'
    'Halo Pad,Sweep Pad,Rain,Soundtrack,Crystal,Atmosphere,Brightness,Goblins,'
    'Echoes,Sci-fi,Sitar,Banjo,Shamisen,Koto,Kalimba,Bagpipe,Fiddle,Shanai,'
    'Tinkle Bell,Agogo,Steel Drums,Woodblock,Taiko Drum,Melodic Tom,'
    'Synth Drum,Reverse Cymbal,Fret Noise,Breath Noise,Seashore,Bird Tweet,'
    'Telephone,Helicopter,Applause,Gunshot').split(',')


def read_vlq(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def parse_midi(path):
    """Returns (ticks per quarter, list of tracks as (tick, kind, ...) events)."""
    data = open(path, 'rb').read()
    if data[:4] != b'MThd':
        raise ValueError('not a MIDI file')
    _fmt, ntracks, division = struct.unpack('>HHH', data[8:14])
    pos = 8 + struct.unpack('>I', data[4:8])[0]
    tracks = []
    for _ in range(ntracks):
        if data[pos:pos + 4] != b'MTrk':
            raise ValueError('broken track header')
        end = pos + 8 + struct.unpack('>I', data[pos + 4:pos + 8])[0]
        pos += 8
        tick, status, events = 0, None, []
        while pos < end:
            delta, pos = read_vlq(data, pos)
            tick += delta
            byte = data[pos]
            if byte == 0xFF:
                kind = data[pos + 1]
                length, pos = read_vlq(data, pos + 2)
                events.append((tick, 'meta', kind, data[pos:pos + length]))
                pos += length
            elif byte in (0xF0, 0xF7):
                length, pos = read_vlq(data, pos + 1)
                pos += length
            else:
                if byte & 0x80:
                    status = byte
                    pos += 1
                high, chan = status & 0xF0, status & 0x0F
                if high in (0xC0, 0xD0):
                    events.append((tick, high, chan, data[pos], 0))
                    pos += 1
                else:
                    events.append((tick, high, chan, data[pos], data[pos + 1]))
                    pos += 2
        tracks.append(events)
        pos = end
    return division, tracks


def tick_to_seconds(tempos, division, tick):
    seconds, last_tick, usec = 0.0, 0, 500000
    for at, value in tempos:
        if at >= tick:
            break
        seconds += (at - last_tick) * usec / 1e6 / division
        last_tick, usec = at, value
    return seconds + (tick - last_tick) * usec / 1e6 / division


def analyse_midi(path):
    division, tracks = parse_midi(path)
    tempos, keys, programs, problems = [], set(), {}, []
    first_on, last_off, track_end, voice_ends = None, 0, 0, set()
    for events in tracks:
        sounding, has_notes, end = {}, False, 0
        drum_track = any(e[1] in (0x80, 0x90) and e[2] == 9 for e in events)
        for event in events:
            tick = event[0]
            if event[1] == 'meta':
                if event[2] == 0x51:
                    tempos.append((tick, int.from_bytes(event[3], 'big')))
                elif event[2] == 0x59 and not drum_track:
                    keys.add(bytes(event[3]))
                elif event[2] == 0x2F:
                    end = tick
                    track_end = max(track_end, tick)
                continue
            kind, chan, note, vel = event[1:]
            if kind == 0xC0:
                programs.setdefault(chan, set()).add(note)
            elif kind == 0x90 and vel > 0:
                has_notes = True
                if chan == 9:
                    programs.setdefault(chan, set())
                sounding[(chan, note)] = sounding.get((chan, note), 0) + 1
                first_on = tick if first_on is None else min(first_on, tick)
            elif kind == 0x80 or (kind == 0x90 and vel == 0):
                if sounding.get((chan, note)):
                    sounding[(chan, note)] -= 1
                last_off = max(last_off, tick)
        hung = [k for k, n in sounding.items() if n]
        if hung:
            problems.append('notes never released: %s' % hung)
        if has_notes:
            voice_ends.add(end)
    # A voice that stops early leaves a hole before the loop point.
    if voice_ends and max(voice_ends) - min(voice_ends) > division // 20:
        problems.append('voices of unequal length')
    if len({t for _, t in tempos}) > 1:
        problems.append('tempo changes inside the piece')
    if len(keys) > 1:
        problems.append('key changes inside the piece')
    tempos.sort()
    seconds = lambda t: tick_to_seconds(tempos, division, t)
    info = {
        'length': seconds(track_end),
        'music_end': seconds(last_off),
        'lead_in': seconds(first_on or 0),
        'tail_gap': seconds(track_end) - seconds(last_off),
        'programs': programs,
        'bpm': [round(60e6 / t, 1) for _, t in tempos[:1]],
    }
    if info['length'] < MIN_SECONDS:
        problems.append('only %.1f s long' % info['length'])
    if info['lead_in'] > 0.05:
        problems.append('first note only after %.2f s' % info['lead_in'])
    if info['tail_gap'] > 0.1:
        problems.append('%.2f s of nothing after the last note' % info['tail_gap'])
    return info, problems


def window_rms(samples, channels, rate, start, end):
    lo = max(0, int(start * rate)) * channels
    hi = min(len(samples), int(end * rate) * channels)
    if hi <= lo:
        return 0.0
    total = 0
    for value in samples[lo:hi]:
        total += value * value
    return math.sqrt(total / (hi - lo))


def analyse_audio(path, length):
    """Renders the file twice in a row, as the game's looping player hears it."""
    wav_path = '/tmp/check_music_%d.wav' % os.getpid()
    subprocess.run(['fluidsynth', '-ni', '-g', '0.6', '-r', '44100', '-F', wav_path,
                    SOUNDFONT, path, path], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with wave.open(wav_path, 'rb') as wav:
        rate, channels = wav.getframerate(), wav.getnchannels()
        samples = array.array('h', wav.readframes(wav.getnframes()))
    os.remove(wav_path)
    rms = lambda start, end: window_rms(samples, channels, rate, start, end)
    # Longest stretch of silence while the music itself runs, in 0.1 s steps.
    longest = run = 0.0
    for i in range(int(length / 0.1)):
        if rms(i * 0.1, (i + 1) * 0.1) < SILENT_RMS:
            run += 0.1
            longest = max(longest, run)
        else:
            run = 0.0
    # Quietest 50 ms around the point where the file starts over.
    seam = min(rms(length + i * 0.05, length + (i + 1) * 0.05) for i in range(-5, 5))
    return {
        'rms': rms(0, length),
        'head': rms(0, EDGE),
        'tail': rms(length - EDGE, length),
        'seam': seam,
        'longest_silence': longest,
        'peak': max(max(samples), -min(samples)),
    }


def main(args):
    render = '--no-render' not in args
    files = [a for a in args if not a.startswith('--')]
    if not files:
        files = sorted(os.path.join(DATA, f) for f in os.listdir(DATA)
                       if f.lower().endswith('.mid'))
    failed = False
    for path in files:
        info, problems = analyse_midi(path)
        line = '%-18s %5.1f s  %s bpm' % (os.path.basename(path), info['length'],
                                          '/'.join(map(str, info['bpm'])))
        if render:
            audio = analyse_audio(path, info['length'])
            line += '  rms %5.0f  peak %5d  head %5.0f  tail %5.0f  seam %5.0f' % (
                audio['rms'], audio['peak'], audio['head'], audio['tail'], audio['seam'])
            if audio['peak'] >= 32767:
                problems.append('clips at gain 0.6')
            if audio['head'] < SILENT_RMS:
                problems.append('silent start')
            if audio['tail'] < SILENT_RMS:
                problems.append('silent end')
            if audio['seam'] < SILENT_RMS:
                problems.append('drop-out where the loop starts over')
            if audio['longest_silence'] > EDGE:
                problems.append('%.1f s of silence inside' % audio['longest_silence'])
        print(line)
        for chan in sorted(info['programs']):
            names = ', '.join(GM_NAMES[p] for p in sorted(info['programs'][chan]))
            if chan == 9:
                names = 'percussion'
            print('    ch%-2d %s' % (chan + 1, names))
        for problem in problems:
            print('    PROBLEM: ' + problem)
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
