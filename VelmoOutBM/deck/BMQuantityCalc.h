#pragma once
// The deck quantity calculator: it holds the output choices of the deck
// quantity workbook and the document's title and path; its geometry and
// quantity operations come with the sheets that use them.

#include <mfc/Afx.h>

#include <vector>

class CVelmoOutBMStd;
class CDavaro;
class CPlateBasicIndex;
class CVector;
template <class T>
class COwnedValueArray;

class CBMQuantityCalc
{
public:
	explicit CBMQuantityCalc(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CBMQuantityCalc() = default;

	// Length (mm) of barrier nIndex: the slab length interpolated at the
	// barrier's transverse place between the two side lines.
	double GetGuardFenceLength(long nIndex) const;

	// Confining concrete of TU girders: the section (girder, concrete outline,
	// its bars and dimensions) drawn into pDom, and the mean length per
	// girder of the upper-flange segments whose flange is (bEven TRUE) or is
	// not (FALSE) the one at the first support.
	void DrawBindConcSection(CDavaro* pDom) const;
	double GetFlangeSegmentLength(BOOL bEven) const;

	// Haunches along the cross beams joined to the slab: lengths (mm), their
	// count, the smallest and largest end heights and the mean lower-face
	// width (the cross beam's upper flange and the haunch reach W1 on either
	// side); all 0 when none counts.
	void GetCrossBeamHunchRange(double* pMaxLen, double* pMinLen, long* pCount, double* pMinHeight,
		double* pMaxHeight, double* pLowWidth) const;
	// The slab's five lengthwise segments (start end zone, start taper,
	// middle, finish taper, finish end zone): x along line 1, y along line 2.
	void MakeSlabLengthSegments(COwnedValueArray<CVector>& arr) const;

	// Sections of the calculation basis: kind 0 the first support, 1 the
	// last support (centre girder), 2 the representative section (third
	// cross-beam Bx of the first girder, or the first outside the taper),
	// 3 the second support of a bridge of several spans; else null.
	CPlateBasicIndex* GetBxByType(long nKind) const;
	// The slab section at the representative Bx with its barriers and upper
	// dimensions.
	void DrawSlabSection(CDavaro* pDom) const;
	// Smallest or largest girder height at the supports (mm).
	double GetHeightGirderMinMax(BOOL bMax) const;
	// Slab length (mm) along the centre girder between its slab start and
	// slab end.
	double GetLengthSlabOnCenterGirder() const;
	// The haunch points of the section at pBx (x, y of the slab underside,
	// z the concrete depth above it less the pavement), appended to pList.
	void MakeHunchPoints(CPlateBasicIndex* pBx, COwnedValueArray<CVector>* pList) const;
	void DrawHunchPoints(CDavaro* pDom, CPlateBasicIndex* pBx) const;
	void DrawHunchSection(CDavaro* pDom, long nKind) const;
	// The shoring figure of the section at pBx: the zones between the
	// girders and under both cantilevers hatched, with the deck finisher's
	// width where it runs.
	void DrawShoring(CDavaro* pDom, CPlateBasicIndex* pBx) const;

	CVelmoOutBMStd* m_pStd;
	CString m_strTitle;
	CString m_strPathName;
	CString m_strUnused;
	// Output choices: non-zero when set (the dialog stores -1 for a tick).
	BOOL m_bTotalSlab = 0;
	BOOL m_bTotalRebar = 1;
	BOOL m_bOutRebar = 1;
	BOOL m_bOutSlab = 1;
	BOOL m_bOutCalc = 1;
	int m_nUnused = 0;

	// A high-strength bolt grade of the bolt table: the friction grades
	// F8T, F10T, F13T and the torque-shear grades S10T, S13T.  Bolts are
	// bought, not fabricated: the fabrication weights leave them out.
	static bool IsBoltGrade(const CString& sMat);

	// Quantities of the weld test workbook (weldtest/WeldTestQuantities.cpp).
	// Zones of a flange joint: 0 tension, 1 alternating, 2 compression.
	static constexpr int kZones = 3;
	static constexpr int kMaxWidths = 99;
	// The girder's length from its start to its end along its own line (mm).
	double GetGirderLength(long nGirder) const;
	// Per girder: the butt welds of the web (length, mm) and the welds of
	// the horizontal stiffeners, from the weld records.
	void GetWebButtWeldLength(std::vector<double>& arrLen) const;
	void GetHStiffWeldLength(std::vector<double>& arrLen) const;
	// The butt joints of one flange of girder nGirder (field welds and
	// changes of plate; bolted splices are no butt joints): each joint's
	// width and zone type, the distinct widths ascending, and the count of
	// joints by zone and distinct width.
	void GetFlangeButtJoint(long nGirder, BOOL bUpper, std::vector<double>& arrWidth, std::vector<long>& arrZone,
		std::vector<double>& arrDistinct, double dCount[kZones][kMaxWidths]) const;
	// Per support of girder nGirder: the support stiffener's weld length
	// and plate count.
	void GetJijumStiffWeld(long nGirder, std::vector<double>& arrLen, std::vector<double>& arrQty) const;
};
