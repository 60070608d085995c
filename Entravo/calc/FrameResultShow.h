#pragma once
// What the frame view shows beside the model, as the frame-result step and
// the cantilever-result step both set it: the deformed shape with its
// displacement values, the support reactions, or one member-force diagram.
// Each choice switches the others' flags off, so that a view never mixes
// two results.

#include <DavaroView/DavaroView.h>
#include <KelvoView/FEMDraw.h>

namespace frame_result_show
{
inline void ShowDeformedShape(CFEMDraw& draw)
{
	draw.SetFlag(4, TRUE);
	draw.SetFlag(8, TRUE);
	draw.SetFlag(14, FALSE);
	draw.SetFlag(12, FALSE);
	draw.SetFlag(13, FALSE);
}

inline void ShowReactions(CFEMDraw& draw)
{
	draw.SetFlag(4, FALSE);
	draw.SetFlag(8, FALSE);
	draw.SetFlag(14, TRUE);
	draw.SetViewForceType(7);
	draw.SetFlag(12, FALSE);
	draw.SetFlag(13, FALSE);
}

// The member force of the given force type; its diagram flag is left to the
// caller, which knows whether the forces are loaded.
inline void ShowMemberForce(CFEMDraw& draw, long nForceType)
{
	draw.SetFlag(4, FALSE);
	draw.SetFlag(8, FALSE);
	draw.SetFlag(14, FALSE);
	draw.SetViewForceType(nForceType);
}

// The deformed shape, the reactions, or else the member force of
// nForceType; true when the member force is shown.
inline bool ShowResult(CFEMDraw& draw, bool bDeformed, bool bReactions, long nForceType)
{
	if (bDeformed)
		ShowDeformedShape(draw);
	else if (bReactions)
		ShowReactions(draw);
	else
	{
		ShowMemberForce(draw, nForceType);
		return true;
	}
	return false;
}

// The background colour picked for the frame view: the model drawing takes
// it and the view, when there is one, repaints.
inline void SetViewBackground(CFEMDraw* pDraw, CDavaroGLView* pView, COLORREF clr)
{
	if (pDraw != nullptr)
		pDraw->SetBkColor(clr);
	if (pView != nullptr)
		pView->update();
}
} // namespace frame_result_show
