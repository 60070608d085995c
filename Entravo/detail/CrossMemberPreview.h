#pragma once
// What the cross-beam and the vertical-bracing steps draw alike in their
// "횡단면도" preview: the bridge's cross section at the member with the
// horizontal stiffeners of the girders it joins, and the girder-pair
// labels above it.

#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>

class CDararIzidurApp;
class CDataManage;
class CPlateBasicIndex;

namespace CrossMemberPreview
{
// Drawing elements of the configuration the previews draw in.
enum : long
{
	kElementDim = 40,
	kElementSection = 22,
	kElementText = 2
};

// Applies the configuration's style of a numbered drawing element.
void SetEnv(CDataManage* pData, CDavaro* pDom, long nElement);

// What a preview draws into: a drawing under the view at the preview's
// dimension scale, in the dimension style, and the two member drawers.
struct Canvas
{
	Canvas(CDavaro* pView, CDataManage* pData, double dScaleDim);

	CDataManage* pData;
	CDavaro D;
	CVelmoDrawCross drawCross;
	CVelmoDrawDanmyun drawSection;
};

// The cross section at bx (section style) with, on every girder that the
// member at bx reaches, its horizontal stiffeners seen from the front; the
// canvas is left in the dimension style.
void DrawSectionAtBx(Canvas& c, const CDararIzidurApp& bridge, CPlateBasicIndex* bx);
// "< G1-G2 >" midway between each pair of neighbouring girders, one text
// height above what D holds.
void LabelGirderPairs(CDavaro& D, const CDararIzidurApp& bridge);
} // namespace CrossMemberPreview
