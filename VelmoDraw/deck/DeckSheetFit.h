#pragma once
// Keeping the parts of a deck page on its sheet.  A part whose default
// place (or the user's offset) puts it past the border's drawable area moves
// back to the nearest edge of that area; a part larger than the area is
// drawn at the next smaller scale of the sheet scales until it is not (its
// title then names the scale used).  The drawable area is the border's
// inside above the title block; a part that stands left of the title block
// may also take the strip beside the block, down to the frame line.
// Rectangles are drawing extents: left/right least and greatest x, top least
// y, bottom greatest y.

#include <DavaroGeo/DRect.h>

#include <functional>

namespace DeckSheetFit
{
// The room of a part: rcDraw, or, for a part that reaches below rcDraw
// (down beside the title block), fits beside the block (no wider than the
// strip left of it) and starts left of it, the strip from rcDraw's left edge
// to the block's left edge, reaching down to the block's lower edge.  An
// empty rcTitle leaves rcDraw.
CDRect RoomOf(const CDRect& rcPart, const CDRect& rcDraw, const CDRect& rcTitle);

// The shift that brings rcPart into its room (zero when it lies inside).
void ShiftOnSheet(const CDRect& rcPart, const CDRect& rcDraw, const CDRect& rcTitle, double& dx, double& dy);

// TRUE when a part of rcPart's size (wherever it stands) fits rcRoom.
bool SizeFits(const CDRect& rcPart, const CDRect& rcRoom);

// The scale of a part: dScale when its extent at that scale (extentAt(d),
// drawing units of the sheet) is no larger than rcRoom, else the first
// smaller scale of the sheet ladder at which it is not.
double ScaleThatFits(double dScale, const std::function<CDRect(double)>& extentAt, const CDRect& rcRoom);
} // namespace DeckSheetFit
