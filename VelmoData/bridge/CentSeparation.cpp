/*
 * Holds one barrier section as nine dimensions and derives from them an outline, a set of areas
 * with centroid distances, and printable size texts. A type text chooses the kind and side; the
 * kind in turn chooses the default dimensions and the way InitCalculate cuts the section. GetArea
 * and GetDistCentroid run that cut again before summing, so edits to the public dimensions need no
 * separate update call. Areas stay in mm² and distances in mm; the texts alone convert to metres.
 */
#include "VelmoData/bridge/CentSeparation.h"

#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <mfc/RecordVersion.h>

namespace
{
const char kLeftWall[] = "방호벽(좌)";
const char kRightWall[] = "방호벽(우)";
const char kLeftMedian[] = "중분대(좌)";
const char kRightMedian[] = "중분대(우)";
// Texts give heights and widths in metres.
constexpr double kMmToM = 0.001;
}  // namespace

CCentSeparation::CCentSeparation()
	: m_D1(0), m_W1(0), m_W2(0), m_W3(0), m_W4(0), m_W5(0), m_H1(0), m_H2(0), m_H3(0), m_nKind(-1), m_nPlace(-1),
	  m_dDistCentroid(0.0), m_dUnitWeight(kUnitWeightConcrete), m_pRebar(new CGuardFenceRebar)
{
	for (int i = 0; i < kPieces; ++i)
		m_dArea[i] = m_dDist[i] = 0.0;
}

CCentSeparation::~CCentSeparation()
{
	// This object owns the record: operator= copies the contents and not the pointer, so two
	// barriers do not end up deleting the same one.
	delete m_pRebar;
}

CCentSeparation& CCentSeparation::operator=(const CCentSeparation& src)
{
	if (this == &src)
		return *this;
	m_D1 = src.m_D1;
	m_W1 = src.m_W1;
	m_W2 = src.m_W2;
	m_W3 = src.m_W3;
	m_W4 = src.m_W4;
	m_W5 = src.m_W5;
	m_H1 = src.m_H1;
	m_H2 = src.m_H2;
	m_H3 = src.m_H3;
	m_nPlace = src.m_nPlace;
	m_nKind = src.m_nKind;
	m_strType = src.m_strType;
	*m_pRebar = *src.m_pRebar;
	return *this;
}

long CCentSeparation::GetPlace() const
{
	// The stored side is -1 or 1 at the edges, while callers expect 0, 1, 2 from left to right. A
	// new barrier has -1 and therefore answers 0.
	if (m_nPlace == -1)
		return 0;
	if (m_nPlace == 1)
		return 2;
	return 1;
}

// The match is exact, brackets included. An unknown text sets the kind to -1 but leaves the place
// as it was. Both medians share kind 2, so m_nPlace alone tells them apart.
void CCentSeparation::SetSeperationType(CString sType)
{
	m_strType = sType;
	if (sType == kLeftWall)
	{
		m_nKind = 0;
		m_nPlace = -1;
	}
	else if (sType == kRightWall)
	{
		m_nKind = 1;
		m_nPlace = 1;
	}
	else if (sType == kLeftMedian)
	{
		m_nKind = 2;
		m_nPlace = -1;
	}
	else if (sType == kRightMedian)
	{
		m_nKind = 2;
		m_nPlace = 1;
	}
	else
		m_nKind = -1;
}

// The caller supplies room for nine points. Point 0 stays at the origin and m_D1 shifts the other
// eight. The left-wall defaults give (30, 0), (30, 205), (30, 380), (30, 1080), (260, 1080), (330,
// 380), (450, 205), (450, 0).
void CCentSeparation::GetXyGuardFence(CDPoint xy[9]) const
{
	for (int i = 0; i < 9; ++i)
		xy[i] = CDPoint(0.0, 0.0);
	const double x1 = m_D1, x2 = x1 + m_W1, x3 = x2 + m_W2, x4 = x3 + m_W3, x5 = x4 + m_W4, x6 = x5 + m_W5;
	xy[0] = CDPoint(0.0, 0.0);
	xy[1] = CDPoint(x1, 0.0);
	xy[2] = CDPoint(x1, m_H1);
	xy[3] = CDPoint(x2, m_H1 + m_H2);
	xy[4] = CDPoint(x3, m_H1 + m_H2 + m_H3);
	xy[5] = CDPoint(x4, m_H1 + m_H2 + m_H3);
	xy[6] = CDPoint(x5, m_H1 + m_H2);
	xy[7] = CDPoint(x6, m_H1);
	xy[8] = CDPoint(x6, 0.0);
}

// Fills pTarget, not this object, and reads pTarget's kind, which must therefore be set first. For
// kinds 0 and 1 both sides are 420 wide and 1080 high; bLeft decides which face slopes.
void CCentSeparation::SetDataDefault1(CCentSeparation* pTarget, long /*nIndex*/, BOOL bLeft)
{
	struct Dims
	{
		double D1, W1, W2, W3, W4, W5, H1, H2, H3;
	};
	Dims d;
	const long nKind = pTarget->m_nKind;
	if (nKind == 0 || nKind == 1)
		d = bLeft ? Dims{30, 0, 0, 230, 70, 120, 205, 175, 700} : Dims{0, 120, 70, 230, 0, 0, 205, 175, 700};
	else if (nKind == 2 || nKind == 3)
		d = Dims{0, 300, 0, 0, 0, 0, 300, 0, 0};
	else
		d = Dims{0, 230, 110, 370, 110, 230, 115, 175, 560};
	pTarget->m_D1 = d.D1;
	pTarget->m_W1 = d.W1;
	pTarget->m_W2 = d.W2;
	pTarget->m_W3 = d.W3;
	pTarget->m_W4 = d.W4;
	pTarget->m_W5 = d.W5;
	pTarget->m_H1 = d.H1;
	pTarget->m_H2 = d.H2;
	pTarget->m_H3 = d.H3;
}

void CCentSeparation::AddPiece(int i, double dH, double dW, double dArea, double dDist, CDPoint xyLabel,
	BOOL bTriangle, double dUnitWeight)
{
	// The slot is written before the area test, so the sums do not pick up a value from an earlier
	// run. A piece without area gets no label or text: m_Pieces and m_xyLabel match each other by
	// index, but not the piece number i.
	m_dArea[i] = dArea;
	m_dDist[i] = dDist;
	if (dArea <= 0.0)
		return;
	m_xyLabel.push_back(xyLabel);
	Piece p;
	p.sText.Format(bTriangle ? "%.3f x %.3f x %.3f x 1/2" : "%.3f x %.3f x %.3f", dH * kMmToM, dW * kMmToM,
		dUnitWeight);
	p.dArea = dArea;
	p.dDist = dDist;
	m_Pieces.push_back(p);
}

void CCentSeparation::InitCalculate(double dUnitWeight)
{
	m_dUnitWeight = dUnitWeight;
	m_xyLabel.clear();
	m_Pieces.clear();
	const double W1 = m_W1, W2 = m_W2, W3 = m_W3, W4 = m_W4, W5 = m_W5;
	const double H1 = m_H1, H2 = m_H2, H3 = m_H3;
	if (m_nKind == 7 || m_nKind == 8)
	{
		// A block with a raised part and an opening: five pieces.  Pieces 6
		// and 7 count nothing, whatever an earlier calculation left there.
		for (int i = 5; i < kPieces; ++i)
			m_dArea[i] = m_dDist[i] = 0.0;
		const double Ht = H1 + H2;
		// Mid-height of the concrete above the opening, which spans W5 to W5 + H3. With H2 600, H3
		// 200 and W5 100, 300 remain above it and the label sits at 450.
		const double yOpen = W5 + H3 + (H2 - W5 - H3) / 2.0;
		// W4 is where the opening starts. At or beyond W1, the raised part is W1 wide and left of
		// it; otherwise the raised part is W2 wide and at the right end. Both cuts cover the width
		// W1 + W2.
		if (W4 >= W1)
		{
			AddPiece(0, Ht, W1, Ht * W1, W1 / 2.0, CDPoint(W1 / 2.0, Ht / 2.0), FALSE, dUnitWeight);
			const double w2 = W4 - W1;
			AddPiece(1, H2, w2, H2 * w2, W1 + w2 / 2.0, CDPoint(W1 + w2 / 2.0, H2 / 2.0), FALSE, dUnitWeight);
			AddPiece(2, H2 - H3 - W5, W3, (H2 - H3 - W5) * W3, W4 + W3 / 2.0, CDPoint(W4 + W3 / 2.0, yOpen), FALSE,
				dUnitWeight);
			AddPiece(3, W5, W3, W5 * W3, W4 + W3 / 2.0, CDPoint(W4 + W3 / 2.0, W5 / 2.0), FALSE, dUnitWeight);
			const double w5 = W1 + W2 - W3 - W4;
			AddPiece(4, H2, w5, H2 * w5, W4 + W3 + w5 / 2.0, CDPoint(W4 + W3 + w5 / 2.0, H2 / 2.0), FALSE,
				dUnitWeight);
		}
		else
		{
			AddPiece(0, Ht, W2, Ht * W2, W1 + W2 / 2.0, CDPoint(W1 + W2 / 2.0, Ht / 2.0), FALSE, dUnitWeight);
			const double w2 = W1 - W3 - W4;
			AddPiece(1, H2, w2, H2 * w2, W3 + W4 + w2 / 2.0, CDPoint(W3 + W4 + w2 / 2.0, H2 / 2.0), FALSE,
				dUnitWeight);
			AddPiece(2, H2 - H3 - W5, W3, (H2 - H3 - W5) * W3, W4 + W3 / 2.0, CDPoint(W4 + W3 / 2.0, yOpen), FALSE,
				dUnitWeight);
			AddPiece(3, W5, W3, W5 * W3, W4 + W3 / 2.0, CDPoint(W4 + W3 / 2.0, W5 / 2.0), FALSE, dUnitWeight);
			AddPiece(4, H2, W4, H2 * W4, W4 / 2.0, CDPoint(W4 / 2.0, H2 / 2.0), FALSE, dUnitWeight);
		}
		return;
	}
	// Distances run from the left face of the section, so m_D1 is not in them.
	const double W = W1 + W2 + W3 + W4 + W5;
	const double yTop = H1 + H2 + H3 / 2.0;
	const double yMid = H1 + H2 / 2.0;
	// With the left-wall defaults the pieces are 161000, 0, 24500, 52500, 0, 10500 and 86100 mm²,
	// 334600 in all. The two empty ones leave five entries in m_Pieces.
	AddPiece(0, H3, W3, H3 * W3, W1 + W2 + W3 / 2.0, CDPoint(W1 + W2 + W3 / 2.0, yTop), FALSE, dUnitWeight);
	AddPiece(1, H3, W2, H3 * W2 / 2.0, W1 + 2.0 * W2 / 3.0, CDPoint(W1 + W2 / 2.0, yTop), TRUE, dUnitWeight);
	AddPiece(2, H3, W4, H3 * W4 / 2.0, W1 + W2 + W3 + W4 / 3.0, CDPoint(W1 + W2 + W3 + W4 / 2.0, yTop), TRUE,
		dUnitWeight);
	AddPiece(3, H2, W2 + W3 + W4, H2 * (W2 + W3 + W4), W1 + (W2 + W3 + W4) / 2.0,
		CDPoint(W1 + (W2 + W3 + W4) / 2.0, yMid), FALSE, dUnitWeight);
	// A triangle rising to the right has its centroid two thirds along its width, a falling one a
	// third.
	AddPiece(4, H2, W1, H2 * W1 / 2.0, 2.0 * W1 / 3.0, CDPoint(W1 / 2.0, yMid), TRUE, dUnitWeight);
	AddPiece(5, H2, W5, H2 * W5 / 2.0, W1 + W2 + W3 + W4 + W5 / 3.0, CDPoint(W1 + W2 + W3 + W4 + W5 / 2.0, yMid),
		TRUE, dUnitWeight);
	AddPiece(6, H1, W, H1 * W, W / 2.0, CDPoint(W / 2.0, H1 / 2.0), FALSE, dUnitWeight);
}

double CCentSeparation::GetArea()
{
	// Recutting clears and refills the lists, so references to elements of GetPieces or
	// GetLabelPoints do not survive this call.
	InitCalculate(m_dUnitWeight);
	double dSum = 0.0;
	for (double d : m_dArea)
		dSum += d;
	return dSum;
}

double CCentSeparation::GetDistCentroid()
{
	InitCalculate(m_dUnitWeight);
	double dArea = 0.0, dMoment = 0.0;
	for (int i = 0; i < kPieces; ++i)
	{
		dArea += m_dArea[i];
		dMoment += m_dArea[i] * m_dDist[i];
	}
	// A section without area would divide by zero. The left-wall defaults give about 162.1 mm.
	m_dDistCentroid = (dArea == 0.0) ? 0.0 : dMoment / dArea;
	return m_dDistCentroid;
}

void CCentSeparation::SerializeDims(CArchive& ar)
{
	if (ar.IsStoring())
		ar << m_D1 << m_W1 << m_W2 << m_W3 << m_W4 << m_W5 << m_H1 << m_H2 << m_H3;
	else
		ar >> m_D1 >> m_W1 >> m_W2 >> m_W3 >> m_W4 >> m_W5 >> m_H1 >> m_H2 >> m_H3;
}

void CCentSeparation::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kVersion;
		SerializeDims(ar);
		ar << m_strType << m_nPlace << m_nKind;
		m_pRebar->Serialize(ar);
		return;
	}
	long v = 0;
	ar >> v;
	// A barrier of a later program has a layout unknown here: reading it as
	// ours would shift everything after it in the bridge's block.
	AfxCheckRecordVersion(v, kVersion, "CCentSeparation");
	// Version 0 holds the dimensions alone, 1 adds type, place and kind, 2 the reinforcement. What
	// an older record lacks keeps the value the object already had.
	SerializeDims(ar);
	if (v >= 1)
		ar >> m_strType >> m_nPlace >> m_nKind;
	if (v >= 2)
		m_pRebar->Serialize(ar);
}

void CCentSeparation::SerializeOld(CArchive& ar)
{
	// The leading long only keeps the old layout in step; its value is dropped on reading and
	// written as 0.
	long nReserved = 0;
	if (ar.IsStoring())
		ar << nReserved;
	else
		ar >> nReserved;
	SerializeDims(ar);
}
