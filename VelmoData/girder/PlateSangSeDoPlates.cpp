// Detail plates made from the detail settings: staging rings and door plates.
#include "VelmoData/girder/PlateSangSeDo.h"

#include "VelmoData/girder/PlateOutline.h"

namespace
{
// Staging-ring values "A" ... "W" (1-based input order).
enum { kA = 0, kB, kC, kD, kE, kF, kW };
// Corner vertices of the door plates carry the Bx and a fillet.
constexpr int64_t kDoorPlateCorner = P_TYPE_FILLET;

// The half sizes hx and hy set the corners, starting at (+hx, +hy): clockwise when bPlusMinusFirst
// is true, counter-clockwise otherwise.
void AddDoorRect(CPlatePieceObject* p, double hx, double hy, double r, CPlateBasicIndex* pBx, bool bPlusMinusFirst)
{
	const double sx[4] = {1, bPlusMinusFirst ? 1.0 : -1.0, -1, bPlusMinusFirst ? -1.0 : 1.0};
	const double sy[4] = {1, bPlusMinusFirst ? -1.0 : 1.0, -1, bPlusMinusFirst ? 1.0 : -1.0};
	for (int k = 0; k < 4; ++k)
		p->AddElement(CDPoint(sx[k] * hx, sy[k] * hy), kDoorPlateCorner, -1, pBx, r);
}
} // namespace

void CPlateSangSeDo::CreatePieceObjStagingLinkGeneral(CPlatePieceObject* p)
{
	if (!p)
		return;
	const double* v = m_dStagingRing;
	// E is half the plate's depth: with F 20 and E 50 the plate runs from y = -20 to -120, and the
	// slot centre yc lies midway at -70.
	p->AddElement(CDPoint(0, -v[kF]), P_TYPE_LINE);
	p->AddElement(CDPoint(0, -v[kF] - 2 * v[kE]), P_TYPE_LINE);
	p->AddElement(CDPoint(-v[kW], -v[kF] - 2 * v[kE]), P_TYPE_CHAMFER, -1, nullptr, v[kC]);
	p->AddElement(CDPoint(-v[kW], -v[kF]), P_TYPE_CHAMFER, -1, nullptr, v[kC]);
	auto* slot = new CPlatePieceObject(p->GetGirder(), p->m_nMarkBuje);
	const double A = v[kA], B = v[kB], D = v[kD];
	const double yc = -v[kF] - v[kE];
	slot->AddElement(CDPoint(-A - D / 2, yc + B / 2), P_TYPE_LINE);
	// An arc vertex holds the rise over the chord from the vertex before it; D/2 over a chord of D
	// is a half circle, so the slot measures B + D overall.
	slot->AddElement(CDPoint(-A + D / 2, yc + B / 2), P_TYPE_ARC, -1, nullptr, D / 2);
	slot->AddElement(CDPoint(-A + D / 2, yc - B / 2), P_TYPE_LINE);
	slot->AddElement(CDPoint(-A - D / 2, yc - B / 2), P_TYPE_ARC, -1, nullptr, D / 2);
	slot->SetSolid(FALSE);
	p->AddChildObj(slot);
	p->RegenVertex();
}

void CPlateSangSeDo::CreatePieceObjStagingLinkFlangeBond(CPlatePieceObject* p)
{
	if (!p)
		return;
	const double* v = m_dStagingRing;
	// The shared settings mean other things here: A sizes the scallop and B is the whole depth,
	// not the slot's offset and straight length.
	p->AddElement(CDPoint(0, 0), P_TYPE_SCALLOP, -1, nullptr, v[kA]);
	p->AddElement(CDPoint(0, -v[kB]), P_TYPE_LINE);
	p->AddElement(CDPoint(-v[kW], -v[kB]), P_TYPE_CHAMFER, -1, nullptr, v[kC]);
	p->AddElement(CDPoint(-v[kW], 0), P_TYPE_LINE);
	p->AddChildObj(new CPlatePieceObject(p->GetGirder(), p->m_nMarkBuje));
	p->RegenVertex();
}

void CPlateSangSeDo::CreatePieceObjAbutDoorPlate(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (!p)
		return;
	const double* a = m_dAbutDoor;
	// The edge lies 50 beyond the set size on each side, while the radius grows by 80.
	AddDoorRect(p, (a[0] + 100) / 2, (a[1] + 100) / 2, a[2] + 80, pBx, true);
	p->RegenVertex();
}

void CPlateSangSeDo::CreatePieceObjManholeDoorPlate(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (!p)
		return;
	const double* h = m_dManholeDoor;
	// A radius of half the width rounds the ends to half circles while the height is at least the
	// width. A 400 by 600 setting gives a 540 by 740 plate round a 400 by 600 hole, a rim of 70.
	AddDoorRect(p, (h[0] + 140) / 2, (h[1] + 140) / 2, (h[0] + 140) / 2, pBx, false);
	auto* c = new CPlatePieceObject(p->GetGirder(), p->m_nMarkBuje);
	AddDoorRect(c, h[0] / 2, h[1] / 2, h[0] / 2, pBx, false);
	c->SetSolid(FALSE);
	p->AddChildObj(c);
	p->RegenVertex();
}

void CPlateSangSeDo::CreatePieceObjManholeDoorPlateAL(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (!p)
		return;
	const double* h = m_dManholeDoor;
	// Smaller by 5 on each side than the hole in the manhole door plate: 400 by 600 gives 390 by
	// 590.
	AddDoorRect(p, (h[0] - 10) / 2, (h[1] - 10) / 2, (h[0] - 10) / 2, pBx, false);
	p->RegenVertex();
}

void CPlateSangSeDo::CreatePieceObjManholeDoorPlateXP22(CPlatePieceObject* p, CPlateBasicIndex*)
{
	if (!p)
		return;
	// Fixed at 160 by 120 with square corners; without fillets no vertex needs the Bx.
	p->AddElement(CDPoint(80, 60), P_TYPE_LINE);
	p->AddElement(CDPoint(-80, 60), P_TYPE_LINE);
	p->AddElement(CDPoint(-80, -60), P_TYPE_LINE);
	p->AddElement(CDPoint(80, -60), P_TYPE_LINE);
}
