"""The game's sound effects, each a short render into a float buffer.

A sound the player hears hundreds of times (a shot, a hit, a step of a slider) is short, starts
without a click, ends in a fade and keeps its brightness down; the rarer ones (a death, the
victory) may be longer and fuller. Each effect is normalised to its own peak, which sets how loud
it sits beside the others.
"""

import math

from chip import RATE, Noise, envelope, frequency, glide, highpass, lowpass, mix_into, normalised


def _count(seconds):
    return int(seconds * RATE)


def _buffer(seconds):
    return [0.0] * _count(seconds)


def _noise(seconds, seed, clock=44100, decay=0.0, short=False):
    return Noise(seed=seed).render(_count(seconds), clock, short=short, decay=decay)


def _decaying(samples, rate):
    """Multiplies by exp(-t * rate): the natural die-away of a struck thing."""
    return [v * math.exp(-i / RATE * rate) for i, v in enumerate(samples)]


def _tone(note_or_freq, seconds, shape="square", duty=0.5, end=None):
    start = frequency(note_or_freq) if isinstance(note_or_freq, str) else note_or_freq
    return glide(start, end or start, _count(seconds), shape, duty)


def _notes(buffer, notes, gap, length, shape, duty, gain, decay):
    """A run of notes, one every gap seconds, each a struck tone dying away."""
    for index, note in enumerate(notes):
        tone = envelope(_decaying(_tone(note, length, shape, duty), decay), attack=0.003, release=0.04, sustain=1.0)
        mix_into(buffer, tone, _count(index * gap), gain)


def normal_shot():
    """A clipped pew: a falling pulse over a puff of filtered noise."""
    buffer = _buffer(0.2)
    mix_into(buffer, envelope(_decaying(glide(880, 180, _count(0.16), "square", 0.25), 18), attack=0.001), 0, 0.5)
    mix_into(buffer, envelope(lowpass(_noise(0.08, 0x51, decay=40), 3000), attack=0.001), 0, 0.6)
    return normalised(lowpass(buffer, 5000), 0.7)


def rocket_shot():
    """A launch: a low thump and a rushing whoosh that swells and fades."""
    buffer = _buffer(0.55)
    mix_into(buffer, envelope(_decaying(glide(140, 50, _count(0.25)), 12), attack=0.002), 0, 0.9)
    whoosh = lowpass(lowpass(_noise(0.55, 0x2B), 1400), 1800)
    swell = [v * math.sin(math.pi * i / len(whoosh)) ** 1.5 for i, v in enumerate(whoosh)]
    mix_into(buffer, envelope(swell, attack=0.01, release=0.1, sustain=1.0), 0, 1.6)
    return normalised(buffer, 0.75)


def laser_shot():
    """A beam's zap for the tenth of a second it burns, ringing a little after."""
    buffer = _buffer(0.35)
    mix_into(buffer, envelope(_decaying(glide(1800, 500, _count(0.33), "square", 0.125), 9), attack=0.002,
                              release=0.08, sustain=1.0), 0, 0.35)
    mix_into(buffer, envelope(_decaying(glide(900, 250, _count(0.33)), 8), attack=0.002, release=0.08, sustain=1.0),
             0, 0.6)
    return normalised(lowpass(buffer, 4500), 0.6)


def lava_shot():
    """A thick blorp of molten rock: a wobbling low tone and a sizzle."""
    count = _count(0.4)
    blorp = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / RATE
        freq = 110 + 90 * math.exp(-t * 8) + 25 * math.sin(2 * math.pi * 14 * t)
        phase += freq / RATE
        blorp[i] = math.sin(2 * math.pi * phase) + 0.3 * math.sin(4 * math.pi * phase)
    buffer = [0.0] * count
    mix_into(buffer, envelope(_decaying(blorp, 7), attack=0.005, release=0.08, sustain=1.0), 0, 0.8)
    mix_into(buffer, envelope(highpass(_noise(0.3, 0x6A, decay=10), 2500), attack=0.01, release=0.1, sustain=1.0),
             0, 0.15)
    return normalised(buffer, 0.7)


def tazer_shot():
    """The tazer's crackle: a buzzing arc broken into sparks."""
    count = _count(0.35)
    buzz = glide(120, 110, count, "square", 0.3)
    sparks = highpass(_noise(0.35, 0x3D, clock=20000, short=True), 1200)
    gate = Noise(seed=0x11).render(count, 180)
    buffer = [0.0] * count
    for i in range(count):
        crackle = sparks[i] if gate[i] > 0 else sparks[i] * 0.2
        buffer[i] = 0.4 * buzz[i] + 0.5 * crackle
    return normalised(envelope(lowpass(buffer, 5000), attack=0.003, release=0.1, sustain=0.6, decay=0.1), 0.55)


def explosion():
    """A rocket's blast: a deep boom under a long roll of rubble."""
    buffer = _buffer(1.3)
    mix_into(buffer, envelope(_decaying(glide(90, 28, _count(0.9)), 5), attack=0.002, release=0.2, sustain=1.0), 0, 1.0)
    roll = lowpass(lowpass(_noise(1.3, 0x7E), 900), 700)
    mix_into(buffer, envelope(_decaying(roll, 3.2), attack=0.003, release=0.3, sustain=1.0), 0, 3.5)
    crack = lowpass(_noise(0.12, 0x19, decay=30), 4000)
    mix_into(buffer, envelope(crack, attack=0.001), 0, 0.5)
    return normalised(buffer, 0.89)


def bullet_hit():
    """A bullet biting into the ground: a short gritty crunch."""
    buffer = _buffer(0.14)
    grit = lowpass(_noise(0.14, 0x45, clock=22000, decay=35), 2500)
    mix_into(buffer, envelope(grit, attack=0.001, release=0.03, sustain=1.0), 0, 1.0)
    mix_into(buffer, envelope(_decaying(glide(320, 140, _count(0.08)), 40), attack=0.001), 0, 0.4)
    return normalised(buffer, 0.5)


def dry_click():
    """An empty pistol: a small dry click and nothing after."""
    buffer = _buffer(0.06)
    mix_into(buffer, envelope(_decaying(_tone(2100, 0.025, "sine"), 150), attack=0.0005, release=0.005), 0, 0.6)
    mix_into(buffer, envelope(highpass(_noise(0.015, 0x23, decay=300), 2000), attack=0.0005), 0, 0.5)
    return normalised(buffer, 0.4)


def reload():
    """A magazine out and a new one in: two metallic clacks."""
    buffer = _buffer(0.45)
    for start, pitch, seed in ((0.0, 1500, 0x31), (0.26, 1100, 0x32)):
        clack = envelope(_decaying(_tone(pitch, 0.08, "square", 0.3), 60), attack=0.0005, release=0.01)
        mix_into(buffer, lowpass(clack, 3500), _count(start), 0.4)
        mix_into(buffer, envelope(highpass(_noise(0.05, seed, clock=30000, short=True, decay=80), 1500),
                                  attack=0.0005), _count(start), 0.35)
    return normalised(buffer, 0.65)


def enemy_hurt():
    """A creature's yelp: a short pulse bending down."""
    buffer = _buffer(0.2)
    mix_into(buffer, envelope(glide(420, 200, _count(0.18), "square", 0.25), attack=0.003, release=0.05,
                              sustain=0.5, decay=0.05), 0, 0.6)
    return normalised(lowpass(buffer, 3000), 0.5)


def enemy_death():
    """A creature bursting: a long falling cry and a wet splat."""
    buffer = _buffer(0.65)
    mix_into(buffer, envelope(glide(500, 70, _count(0.6), "square", 0.25), attack=0.003, release=0.15,
                              sustain=0.6, decay=0.2), 0, 0.5)
    splat = lowpass(_noise(0.25, 0x5C, clock=16000, decay=14), 1500)
    mix_into(buffer, envelope(splat, attack=0.002, release=0.05, sustain=1.0), 0, 0.9)
    return normalised(lowpass(buffer, 3500), 0.65)


def turret_death():
    """A turret breaking down: its whine stepping down to nothing over a clatter of metal."""
    buffer = _buffer(0.85)
    for index, note in enumerate(("E5", "C5", "A4", "E4", "C4")):
        tone = envelope(_tone(note, 0.12, "square", 0.5), attack=0.002, release=0.02, sustain=1.0)
        mix_into(buffer, tone, _count(index * 0.11), 0.25)
    clatter = highpass(_noise(0.8, 0x67, clock=12000, short=True, decay=5), 800)
    mix_into(buffer, envelope(lowpass(clatter, 4000), attack=0.002, release=0.2, sustain=1.0), 0, 0.4)
    return normalised(lowpass(buffer, 3500), 0.6)


def player_hurt():
    """The player struck: a sharp two-step drop."""
    buffer = _buffer(0.3)
    mix_into(buffer, envelope(_decaying(_tone(700, 0.1, "square", 0.25, end=560), 10), attack=0.002, release=0.02,
                              sustain=1.0), 0, 0.4)
    mix_into(buffer, envelope(_decaying(_tone(470, 0.18, "square", 0.25, end=330), 12), attack=0.002, release=0.08,
                              sustain=1.0), _count(0.1), 0.4)
    return normalised(lowpass(buffer, 2200), 0.4)


def player_death():
    """The player falls: a slow, sad run down a minor chord."""
    buffer = _buffer(1.45)
    _notes(buffer, ["E5", "C5", "A4", "F4"], 0.22, 0.5, "triangle", 0.5, 0.5, 4)
    low = envelope(_tone("D3", 0.8, "triangle"), attack=0.01, release=0.3, sustain=0.6, decay=0.3)
    mix_into(buffer, low, _count(0.62), 0.45)
    return normalised(lowpass(buffer, 3000), 0.7)


def jump():
    """A springy hop upward."""
    buffer = _buffer(0.18)
    mix_into(buffer, envelope(glide(260, 640, _count(0.16), "square", 0.25), attack=0.002, release=0.05,
                              sustain=0.6, decay=0.05), 0, 0.5)
    return normalised(lowpass(buffer, 2500), 0.35)


def land():
    """Feet meeting the ground: a soft thud."""
    buffer = _buffer(0.12)
    mix_into(buffer, envelope(_decaying(glide(130, 60, _count(0.1)), 30), attack=0.001), 0, 0.8)
    mix_into(buffer, envelope(lowpass(_noise(0.06, 0x4F, decay=60), 800), attack=0.001), 0, 0.6)
    return normalised(buffer, 0.45)


def door_open():
    """The exit opening: a stone rumble and a rising chime that says the way is free."""
    buffer = _buffer(1.1)
    rumble = lowpass(lowpass(_noise(0.6, 0x2F, clock=8000), 300), 300)
    mix_into(buffer, envelope(rumble, attack=0.08, release=0.25, sustain=1.0), 0, 2.0)
    _notes(buffer, ["C5", "G5", "C6"], 0.12, 0.6, "sine", 0.5, 0.35, 5)
    return normalised(buffer, 0.7)


def level_cleared():
    """A level won: a bright rising arpeggio ending on a held octave."""
    buffer = _buffer(1.3)
    _notes(buffer, ["C5", "E5", "G5", "C6"], 0.1, 0.35, "square", 0.25, 0.25, 9)
    last = envelope(_tone("C6", 0.8, "square", 0.25), attack=0.004, release=0.3, sustain=0.5, decay=0.2)
    mix_into(buffer, last, _count(0.4), 0.25)
    mix_into(buffer, envelope(_tone("C4", 0.9, "triangle"), attack=0.004, release=0.3, sustain=0.7), _count(0.4), 0.4)
    return normalised(lowpass(buffer, 4000), 0.7)


def victory():
    """The campaign won: a short fanfare, two voices in thirds ending on a long chord."""
    buffer = _buffer(1.5)
    for notes, gain in ((["G4", "C5", "E5", "G5"], 0.22), (["E4", "G4", "C5", "E5"], 0.16)):
        _notes(buffer, notes, 0.12, 0.3, "square", 0.25, gain, 8)
    for note, gain in (("C6", 0.2), ("G5", 0.15), ("E5", 0.15), ("C3", 0.4)):
        shape = "triangle" if note == "C3" else "square"
        held = envelope(_tone(note, 1.0, shape, 0.25), attack=0.005, release=0.35, sustain=0.6, decay=0.3)
        mix_into(buffer, held, _count(0.48), gain)
    return normalised(lowpass(buffer, 4000), 0.75)


def hiss():
    """Lava meeting water: a soft sizzle that flares and fades."""
    buffer = _buffer(0.6)
    # Noise above 2 kHz and rolled off again above 6 kHz: a sizzle, not a fizz in the ears.
    sizzle = lowpass(lowpass(highpass(_noise(0.6, 0x1B), 2000), 6000), 6000)
    mix_into(buffer, envelope(_decaying(sizzle, 5), attack=0.02, release=0.2, sustain=1.0), 0, 1.0)
    return normalised(buffer, 0.35)


def fire_catch():
    """Wood catching fire: a soft whump and a few crackles."""
    buffer = _buffer(0.55)
    whump = lowpass(_noise(0.35, 0x0F), 600)
    swell = [v * math.sin(math.pi * i / len(whump)) for i, v in enumerate(whump)]
    mix_into(buffer, envelope(swell, attack=0.02, release=0.05, sustain=1.0), 0, 2.5)
    for start, seed in ((0.12, 0x71), (0.25, 0x72), (0.33, 0x73), (0.45, 0x74)):
        pop = envelope(highpass(_noise(0.02, seed, decay=200), 1500), attack=0.0005)
        mix_into(buffer, pop, _count(start), 0.4)
    return normalised(buffer, 0.5)


def worm_dig():
    """A worm boring through the ground: a low churning rumble."""
    count = _count(0.5)
    churn = lowpass(lowpass(_noise(0.5, 0x5D, clock=6000), 250), 250)
    wobble = [v * (0.6 + 0.4 * math.sin(2 * math.pi * 9 * i / RATE)) for i, v in enumerate(churn)]
    buffer = [0.0] * count
    mix_into(buffer, envelope(wobble, attack=0.06, release=0.2, sustain=1.0), 0, 1.0)
    return normalised(buffer, 0.45)


def mage_cast():
    """A spell: a rising shimmer of bell tones over a glassy swell."""
    buffer = _buffer(0.8)
    _notes(buffer, ["A5", "C#6", "E6", "A6"], 0.07, 0.45, "sine", 0.5, 0.3, 6)
    swell = glide(440, 880, _count(0.7), "triangle")
    vibrato = [v * (0.7 + 0.3 * math.sin(2 * math.pi * 7 * i / RATE)) for i, v in enumerate(swell)]
    mix_into(buffer, envelope(vibrato, attack=0.15, release=0.25, sustain=1.0), 0, 0.25)
    return normalised(lowpass(buffer, 6000), 0.55)


def button_hover():
    """The pointer over a button: a faint soft blip."""
    buffer = _buffer(0.06)
    mix_into(buffer, envelope(_decaying(_tone(1320, 0.05, "sine"), 60), attack=0.002, release=0.01), 0, 1.0)
    return normalised(buffer, 0.22)


def button_click():
    """A button pressed: two quick rising blips."""
    buffer = _buffer(0.1)
    for start, pitch in ((0.0, 880), (0.04, 1320)):
        blip = envelope(_tone(pitch, 0.05, "square", 0.5), attack=0.001, release=0.015, sustain=0.6, decay=0.02)
        mix_into(buffer, lowpass(blip, 3000), _count(start), 0.5)
    return normalised(buffer, 0.35)


def slider_step():
    """A notch of a slider: a tiny tick."""
    buffer = _buffer(0.035)
    mix_into(buffer, envelope(_decaying(_tone(1760, 0.03, "sine"), 120), attack=0.001, release=0.005), 0, 1.0)
    return normalised(buffer, 0.25)


# The file name of each effect (Assets/Sounds/NAME.mp3), in the order of the game's SoundEffect list.
EFFECTS = {
    "normal-shot": normal_shot,
    "rocket-shot": rocket_shot,
    "laser-shot": laser_shot,
    "lava-shot": lava_shot,
    "tazer-shot": tazer_shot,
    "explosion": explosion,
    "bullet-hit": bullet_hit,
    "dry-click": dry_click,
    "reload": reload,
    "enemy-hurt": enemy_hurt,
    "enemy-death": enemy_death,
    "turret-death": turret_death,
    "player-hurt": player_hurt,
    "player-death": player_death,
    "jump": jump,
    "land": land,
    "door-open": door_open,
    "level-cleared": level_cleared,
    "victory": victory,
    "hiss": hiss,
    "fire-catch": fire_catch,
    "worm-dig": worm_dig,
    "mage-cast": mage_cast,
    "button-hover": button_hover,
    "button-click": button_click,
    "slider-step": slider_step,
}
