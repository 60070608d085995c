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
} // namespace shell_const
