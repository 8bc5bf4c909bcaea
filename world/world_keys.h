#pragma once
// The world screen's keys: the platform key codes HandleWorldKey compares, in its order, and the
// mapping from Qt's keys to those codes.
#include <Qt>
#include <array>
#include <cstdint>

enum class WorldAction { Status, TurnAndStep, LoadMapFile, Interact };

struct WorldKey {
    int16_t code;
    WorldAction action;
    int16_t facing = 0;  // for TurnAndStep: the direction turned to, and the step taken
    int16_t dx = 0, dy = 0;
};

inline constexpr std::array<WorldKey, 8> WorldKeyTable{{
    {27, WorldAction::Status},               // Esc
    {37, WorldAction::TurnAndStep, 4, -1, 0},  // left
    {38, WorldAction::TurnAndStep, 1, 0, -1},  // up
    {39, WorldAction::TurnAndStep, 2, 1, 0},   // right
    {40, WorldAction::TurnAndStep, 3, 0, 1},   // down
    {66, WorldAction::LoadMapFile},          // B
    {32, WorldAction::Interact},             // Space
    {13, WorldAction::Status},               // Enter
}};

// The first entry for a key code, or nullptr: such a key does nothing.
constexpr const WorldKey* findWorldKey(int code) {
    for (const WorldKey& k : WorldKeyTable)
        if (k.code == code) return &k;
    return nullptr;
}

// The platform code of a Qt key that the world screen serves; 0 for every other key.
constexpr int16_t platformKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_B: return 66;
    default: return 0;
    }
}

// The modifier state handed along with a key: 1 Shift, 2 Ctrl, 4 Alt. Nothing looks at it.
constexpr int16_t platformShiftState(Qt::KeyboardModifiers m) {
    return int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                   (m & Qt::AltModifier ? 4 : 0));
}
