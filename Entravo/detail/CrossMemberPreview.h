#pragma once
// What the cross-beam and the vertical-bracing steps draw alike in their
// "횡단면도" preview: the bridge's cross section at the member with the
// horizontal stiffeners of the girders it joins, and the girder-pair
// labels above it.

class CDararIzidurApp;
class CDataManage;
class CDavaro;
class CPlateBasicIndex;
class CVelmoDrawCross;
class CVelmoDrawDanmyun;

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
// The cross section at bx (section style) with, on every girder that the
// member at bx reaches, its horizontal stiffeners seen from the front.
void DrawSectionAtBx(CDavaro& D, CDataManage* pData, CVelmoDrawDanmyun& drawSection, CVelmoDrawCross& drawCross,
                     const CDararIzidurApp& bridge, CPlateBasicIndex* bx);
// "< G1-G2 >" midway between each pair of neighbouring girders, one text
// height above what D holds.
void LabelGirderPairs(CDavaro& D, const CDararIzidurApp& bridge);
} // namespace CrossMemberPreview
