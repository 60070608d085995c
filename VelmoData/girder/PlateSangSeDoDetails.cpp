// Detail plates made from the detail settings: lifting lugs with their
// reinforcing rings and side plates, their places on the upper flange, the
// staging ring placed at a Bx, and the door angles and anchor bars (mm).
#include "VelmoData/girder/PlateSangSeDo.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/MemberMark.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"

#include "common/geometry/Tangent.h"
#include <DavaroGeo/Vector.h>
#include "common/geometry/VectorArray.h"

#include <Trasso/LineInfo.h>

namespace
{
// Lug values as the lug input grid titles them (1-based, value 0 is the
// row's weight class).
enum LugValue
{
	kLugA = 1,
	kLugB = 2,
	kLugC = 3,
	kLugD = 4,
	kLugHole = 5,
	kLugR = 6,
	kLugT = 7,
	kLugRingR = 8,
	kLugSideLeft = 13,
	kLugSideRight = 14,
};
enum LugPart
{
	kLugMain = 0,
	kLugRing = 1,
	kLugSide = 2,
};
// Lug pieces and their marks are drawn on the detail layer.
constexpr long kLugLayer = 22;
constexpr int64_t kLugCorner = P_TYPE_LINE | P_TYPE_REFPOINT;
// Corners of the door pieces carry the Bx and a fillet.
constexpr int64_t kDoorCorner = P_TYPE_FILLET;
// Staging-ring values "A" ... "W" (1-based input order).
enum { kRingA = 0, kRingB, kRingC, kRingD, kRingE, kRingF, kRingW };
// Member code of the girder web.

CPlatePieceObject* NewChild(CPlatePieceObject* p)
{
	auto* c = new CPlatePieceObject(p->GetGirder(), p->m_nMarkBuje, nullptr, p->GetOption1(), p->GetOption2());
	c->SetLayer(p->GetLayer());
	p->AddChildObj(c);
	return c;
}

// The tangent point on the circle (c, r) seen from p on the circle's upper
// side; false when p lies inside the circle.
bool UpperTangent(CDPoint p, CDPoint c, double r, CDPoint& out)
{
	CDPoint a, b;
	if (GetXyTangentToCircle(p, c, r, &a, &b) == 0)
		return false;
	out = a.y >= b.y ? a : b;
	return true;
}

// The rise, over the chord s-e, of the arc of radius r round c that runs
// over the top of the lug from s (left) to e (right): a vertex stores an
// arc by its rise, and the top may wrap more than half round the hole.
double TopArcRise(CDPoint s, CDPoint e, CDPoint c, double r)
{
	const CDPoint d = e - s;
	const double len = d.GetLength();
	if (len == 0.0)
		return 0.0;
	const CDPoint up(-d.y / len, d.x / len);
	const CDPoint m = (s + e) / 2.0;
	return r + (c - m).Dot(up);
}

void Add3(CVectorArray& v, double x, double y, double z)
{
	v.Add(CVector(x, y, z));
}
}  // namespace

double CPlateSangSeDo::LiftLugValue(long k, int n) const
{
	if (k < 0 || k >= kLiftLugRows || n < 0 || n >= kLiftLugValues)
		return 0.0;
	return m_dLiftLug[n][k];
}

void CPlateSangSeDo::CreatePieceObjLiftLug(CPlatePieceObject* p)
{
	if (!p)
		return;
	const long k = p->GetOption1();
	switch (p->GetOption2())
	{
	case kLugMain: CreatePieceObjLiftLugMainPlate(p, k); break;
	case kLugRing: CreatePieceObjLiftLugAddPlate(p, k); break;
	case kLugSide: CreatePieceObjLiftLugSidePlate(p, k); break;
	default: break;
	}
}

void CPlateSangSeDo::CreatePieceObjLiftLugMainPlate(CPlatePieceObject* p, long k)
{
	const double A = LiftLugValue(k, kLugA), B = LiftLugValue(k, kLugB), C = LiftLugValue(k, kLugC);
	const double D = LiftLugValue(k, kLugD), d = LiftLugValue(k, kLugHole), R = LiftLugValue(k, kLugR);
	const CDPoint centre(0.0, D);
	p->SetLayer(kLugLayer);
	p->AddElement(CDPoint(-A, C), kLugCorner);
	CDPoint t;
	// A corner inside the top circle has no tangent: the side runs on.
	if (UpperTangent(CDPoint(-A, C), centre, R, t))
		p->AddElement(t, P_TYPE_LINE);
	if (UpperTangent(CDPoint(B, C), centre, R, t))
		p->AddElement(t, P_TYPE_ARC, -1, nullptr, TopArcRise(p->GetPoint(p->GetObjSize() - 1), t, centre, R));
	p->AddElement(CDPoint(B, C), P_TYPE_LINE);
	p->AddElement(CDPoint(B, 0.0), P_TYPE_LINE);
	p->AddElement(CDPoint(0.0, 0.0), P_TYPE_LINE);
	p->AddElement(CDPoint(-A, 0.0), P_TYPE_LINE);
	// Faces: the top, the right side, the base halves; an index past the
	// last vertex closes on the first.
	const long n = p->GetObjSize();
	const long faces[4][2] = {{0, 3}, {2, 4}, {4, 6}, {6, 7}};
	for (const auto& f : faces)
		p->SetFaceRange(f[0] % n, f[1] % n);

	CPlatePieceObject* hole = NewChild(p);
	hole->AddCircle(centre, d / 2.0);
	hole->AddElement(CDPoint(-A, R), P_TYPE_REFPOINT);
	hole->AddElement(CDPoint(d, R), P_TYPE_REFPOINT);
	hole->SetSolid(FALSE);
}

void CPlateSangSeDo::CreatePieceObjLiftLugAddPlate(CPlatePieceObject* p, long k)
{
	const double D = LiftLugValue(k, kLugD), d = LiftLugValue(k, kLugHole), iR = LiftLugValue(k, kLugRingR);
	p->SetLayer(kLugLayer);
	p->AddCircle(CDPoint(0.0, 0.0), iR);
	CPlatePieceObject* hole = NewChild(p);
	hole->AddCircle(CDPoint(0.0, 0.0), d / 2.0);
	hole->AddElement(CDPoint(0.0, D), P_TYPE_REFPOINT);
	hole->AddElement(CDPoint(0.0, iR), P_TYPE_REFPOINT);
	hole->SetSolid(FALSE);
}

void CPlateSangSeDo::CreatePieceObjLiftLugSidePlate(CPlatePieceObject* p, long k)
{
	const double C = LiftLugValue(k, kLugC), lW = LiftLugValue(k, kLugSideLeft), rW = LiftLugValue(k, kLugSideRight);
	p->SetLayer(kLugLayer);
	p->AddElement(CDPoint(-lW, C), kLugCorner);
	p->AddElement(CDPoint(rW, C), kLugCorner);
	p->AddElement(CDPoint(rW, 0.0), kLugCorner);
	p->AddElement(CDPoint(-lW, 0.0), kLugCorner);
	for (long i = 0; i < 4; ++i)
		p->SetFaceRange(i, (i + 1) % 4);
}

// --- lugs on the upper flange

namespace
{
// The flange frame at station s looking towards s2: the point on the
// flange top, its normal and the plan direction towards s2.  The upper
// flange elevation with camber is already that of the flange's top face:
// a lug is welded onto it, so no flange thickness is added.
struct FlangeFrame
{
	CVector org, nrm, dir;
};

FlangeFrame GetFlangeFrame(const CPlateGirderApp* pGir, double s, double s2)
{
	const CDPoint a = pGir->GetXyGirderDis(s);
	const CDPoint b = pGir->GetXyGirderDis(s2);
	const double z = pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0.0, 1.0), TRUE);
	CDPoint u = b - a;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	return {CVector(a.x, a.y, z), pGir->GetVectorNormalOnFlange(s, 0.0), CVector(u.x, u.y, 0.0)};
}

void MoveWithFirstChild(CPlatePieceObject* p, const CVector& org1, const FlangeFrame& f, const CVector& nrmA, const CVector& dirA)
{
	p->GetPiecePointArray()->Transform(org1, f.org, nrmA, f.nrm, dirA, f.dir);
	if (p->HasChild())
		p->GetChild(0)->GetPiecePointArray()->Transform(org1, f.org, nrmA, f.nrm, dirA, f.dir);
}
}  // namespace

CPlateGirderApp* CPlateSangSeDo::PieceGirder(const CPlatePieceObject* p) const
{
	return m_pGirder ? m_pGirder : (p ? p->GetGirder() : nullptr);
}

double CPlateSangSeDo::LiftLugSideSign(long nSide, double dSta, double dSta2)
{
	return (nSide == (dSta < dSta2 ? 1 : 0)) ? 1.0 : -1.0;
}

void CPlateSangSeDo::CreatePieceObjLiftLugMainPlate3D(CPlatePieceObject* p, double dSta, double dSta2)
{
	const CPlateGirderApp* pGir = PieceGirder(p);
	if (!p || !pGir)
		return;
	CreatePieceObjLiftLugMainPlate(p, p->GetOption1());
	MoveWithFirstChild(p, CVector(0, 0, 0), GetFlangeFrame(pGir, dSta, dSta2), CVector(0, 1, 0), CVector(1, 0, 0));
}

void CPlateSangSeDo::CreatePieceObjLiftLugAddPlate3D(CPlatePieceObject* p, double dSta, double dSta2, long nSide, BOOL bFlag)
{
	const CPlateGirderApp* pGir = PieceGirder(p);
	if (!p || !pGir)
		return;
	const long k = p->GetOption1();
	CreatePieceObjLiftLugAddPlate(p, k);
	const double sigma = LiftLugSideSign(nSide, dSta, dSta2);
	const double z = bFlag ? 0.0 : sigma * LiftLugValue(k, kLugT);
	MoveWithFirstChild(p, CVector(0, -LiftLugValue(k, kLugD), z), GetFlangeFrame(pGir, dSta, dSta2), CVector(0, 1, 0),
	                   CVector(1, 0, 0));
}

void CPlateSangSeDo::CreatePieceObjLiftLugSidePlate3D(CPlatePieceObject* p, double dSta, double dSta2, long nSide, BOOL bFlag)
{
	const CPlateGirderApp* pGir = PieceGirder(p);
	if (!p || !pGir)
		return;
	const long k = p->GetOption1();
	CreatePieceObjLiftLugSidePlate(p, k);
	const double sigma = LiftLugSideSign(nSide, dSta, dSta2);
	const double z = bFlag ? LiftLugValue(k, kLugA) : -LiftLugValue(k, kLugB);
	const FlangeFrame f = GetFlangeFrame(pGir, dSta, dSta2);
	p->GetPiecePointArray()->Transform(CVector(-sigma * LiftLugValue(k, kLugT) / 2.0, 0, z), f.org, CVector(0, 1, 0), f.nrm,
	                                   CVector(0, 0, 1), f.dir);
}

// --- staging ring at a Bx

void CPlateSangSeDo::CreatePieceObjStagingLink3D(CPlatePieceObject* p, CPlateBasicIndex* pBx, long nSide, long nDir)
{
	CPlateGirderApp* pGir = PieceGirder(p);
	if (!p || !pGir || !pBx)
		return;
	if (m_bStagingRingType == 0)
		CreatePieceObjStagingLinkGeneral(p);
	else
		CreatePieceObjStagingLinkFlangeBond(p);
	// nDir 0: the plate's own axes reversed.
	if (nDir == 0)
	{
		auto flip = [](CPlatePieceObject* q) {
			for (long i = 0; i < q->GetObjSize(); ++i)
			{
				const CDPoint pt = q->GetPoint(i);
				q->SetPoint(i, CDPoint(-pt.x, -pt.y));
			}
		};
		flip(p);
		for (long c = 0; c < p->GetChildCount(); ++c)
			flip(p->GetChild(c));
	}
	const double dSta = pBx->GetStation();
	const double tw = pGir->GetThickJewon(member_mark::kWeb, pBx);
	const CDPoint xy = pGir->GetXyGirderDis(dSta, nSide == 0 ? tw : -tw);
	const double z = pGir->GetElevationFlangeCamber(dSta, 0.0, CDPoint(0.0, 1.0), TRUE);
	CDPoint dir = pGir->GetLine() ? pGir->GetLine()->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
	if (nSide == 0)
		dir = dir * -1.0;
	const CVector org2(xy.x, xy.y, z);
	p->GetPiecePointArray()->TransformForVert(CVector(0, 0, 0), org2, dir);
	for (long c = 0; c < p->GetChildCount(); ++c)
		p->GetChild(c)->GetPiecePointArray()->TransformForVert(CVector(0, 0, 0), org2, dir);
}

// --- door angles and anchor bars

void CPlateSangSeDo::CreatePieceObjManholeDoorPlateXP13(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (!p)
		return;
	p->AddElement(CDPoint(30, 30), kDoorCorner, -1, pBx, 30);
	p->AddElement(CDPoint(0, 30), kDoorCorner, -1, pBx, 30);
	p->AddElement(CDPoint(-320, 25), kDoorCorner, -1, pBx, 10);
	p->AddElement(CDPoint(-320, -40), P_TYPE_LINE);
	p->AddElement(CDPoint(-230, -40), P_TYPE_LINE);
	p->AddElement(CDPoint(-230, -30), kDoorCorner, -1, pBx, 10);
	p->AddElement(CDPoint(30, -30), kDoorCorner, -1, pBx, 30);
	p->RegenVertex();
}

namespace
{
// An anchor bar bent as a U: outer legs at ±xo down to yo with bends of
// radius ro, inner legs at ±xi down to yi with bends of radius ri.
void AddAnchorBar(CPlatePieceObject* p, CPlateBasicIndex* pBx, double xo, double yo, double ro, double xi, double yi, double ri)
{
	p->AddElement(CDPoint(xo, 0), P_TYPE_LINE);
	p->AddElement(CDPoint(xo, yo), kDoorCorner, -1, pBx, ro);
	p->AddElement(CDPoint(-xo, yo), kDoorCorner, -1, pBx, ro);
	p->AddElement(CDPoint(-xo, 0), P_TYPE_LINE);
	p->AddElement(CDPoint(-xi, 0), P_TYPE_LINE);
	p->AddElement(CDPoint(-xi, yi), kDoorCorner, -1, pBx, ri);
	p->AddElement(CDPoint(xi, yi), kDoorCorner, -1, pBx, ri);
	p->AddElement(CDPoint(xi, 0), P_TYPE_LINE);
	p->RegenVertex();
}

void SetAngleOutline(CPlatePieceObject* p, double a, double h)
{
	CVectorArray v;
	Add3(v, -a, h, 0);
	Add3(v, a, h, 0);
	Add3(v, -a, 0, 0);
	Add3(v, a, 0, 0);
	Add3(v, -a, 0, h);
	Add3(v, a, 0, h);
	p->GetPiecePointArray()->SetVectorArray(v);
}
}  // namespace

void CPlateSangSeDo::CreatePieceObjAbutDoorRebar(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (p)
		AddAnchorBar(p, pBx, 106.5, -71.5, 6.5, 93.5, -58.5, 13.0 / 3.0);
}

void CPlateSangSeDo::CreatePieceObjManholeDoorRebar(CPlatePieceObject* p, CPlateBasicIndex* pBx)
{
	if (p)
		AddAnchorBar(p, pBx, 58.0, -58.0, 8.0, 42.0, -42.0, 16.0 / 3.0);
}

void CPlateSangSeDo::CreatePieceObjAbutDoorL(CPlatePieceObject* p, CPlateBasicIndex*)
{
	if (p)
		SetAngleOutline(p, 50.0, 100.0);
}

void CPlateSangSeDo::CreatePieceObjManholeDoorL(CPlatePieceObject* p, CPlateBasicIndex*)
{
	if (p)
		SetAngleOutline(p, 30.0, 90.0);
}
