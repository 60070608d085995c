#pragma once

#include <mfc/AfxTypes.h>

// Names the shell's sources share: one definition each, so that sources
// compiled together in one batch see every name once.
namespace shell_const
{
// The shear-connector step, which the frame, its shortcut pane and the view
// light only while the girder type carries studs.
inline constexpr UINT kStudStepIDD = 12060;
inline constexpr UINT kStudStepCommand = 30027;

// The id of a dialog's plain labels.
inline constexpr UINT kStatic = static_cast<UINT>(-1);

// The profile section of the program's own entries (home page, update server).
inline constexpr char kSection[] = "Program Option";
// The move-history lists of the undo and redo buttons: entry i of a list
// is command first + i.
inline constexpr UINT ID_MOVE_UNDO_LIST_FIRST = 11464, ID_MOVE_UNDO_LIST_LAST = 11514;
inline constexpr UINT ID_MOVE_REDO_LIST_FIRST = 12464, ID_MOVE_REDO_LIST_LAST = 12514;
} // namespace shell_const
