#include "VelmoDraw/deck/DeckSheetFit.h"

#include "VelmoDraw/sheets/SheetFit.h"

namespace DeckSheetFit
{
namespace
{
bool IsEmpty(const CDRect& r) { return r.right - r.left <= 0 && r.bottom - r.top <= 0; }
} // namespace

CDRect RoomOf(const CDRect& rcPart, const CDRect& rcDraw, const CDRect& rcTitle)
{
	if (IsEmpty(rcTitle) || rcTitle.left <= rcDraw.left)
		return rcDraw;
	// The strip beside the block is the room only of a part that reaches
	// down beside the block; one above the block has the whole width.
	const CDRect beside(rcDraw.left, rcTitle.top, rcTitle.left, rcDraw.bottom);
	if (rcPart.top < rcDraw.top && rcPart.left < rcTitle.left && rcPart.right - rcPart.left <= beside.right - beside.left)
		return beside;
	return rcDraw;
}

void ShiftOnSheet(const CDRect& rcPart, const CDRect& rcDraw, const CDRect& rcTitle, double& dx, double& dy)
{
	dx = 0;
	dy = 0;
	if (IsEmpty(rcPart) || IsEmpty(rcDraw))
		return;
	SheetFit::ShiftInside(rcPart, RoomOf(rcPart, rcDraw, rcTitle), dx, dy);
}

bool SizeFits(const CDRect& rcPart, const CDRect& rcRoom)
{
	return rcPart.right - rcPart.left <= rcRoom.right - rcRoom.left &&
	       rcPart.bottom - rcPart.top <= rcRoom.bottom - rcRoom.top;
}

double ScaleThatFits(double dScale, const std::function<CDRect(double)>& extentAt, const CDRect& rcRoom)
{
	if (dScale <= 0 || IsEmpty(rcRoom))
		return dScale;
	// Only the size counts: the part is moved into its room afterwards, so
	// its extent is measured from the room's corner.
	return SheetFit::FitScale(
	    dScale,
	    [&](double d) {
		    const CDRect e = extentAt(d);
		    if (IsEmpty(e))
			    return CDRect(rcRoom.left, rcRoom.top, rcRoom.left, rcRoom.top);
		    return CDRect(rcRoom.left, rcRoom.top, rcRoom.left + (e.right - e.left), rcRoom.top + (e.bottom - e.top));
	    },
	    [&](double) { return rcRoom; });
}
} // namespace DeckSheetFit
