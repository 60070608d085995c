#pragma once
// The dimension chains along one girder range of a sheet page: which
// positions of the girder become chain points (DetailDimPoints.cpp) and how
// a point list is drawn as one chain on its own tier, with runs of equal
// segments merged and the chain clipped to the page's range
// (DetailDimChains.cpp).  Made on the stack for one page part.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

#include <memory>
#include <utility>
#include <vector>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CVelmoDrawStd;

// One chain point.
class DimData : public CObject
{
public:
	double m_dSta = 0.0;       // station the chain measures at
	double m_dStaOther = 0.0;  // station of a measurement on the other side
	double m_dStaBx = 0.0;     // the Bx's own station
	double m_dStaLeft = 0.0;   // on the left flange edge (or the girder line)
	double m_dStaRight = 0.0;  // on the right flange edge (or the girder line)
	CPlateBasicIndex* m_pBx = nullptr;
	long m_nPlate = -1;        // 0 upper flange, 1 lower flange, 2 web, -1 none
};

class DimDataArr
{
public:
	void Add(CPlateBasicIndex* pBx, double dSta, double dStaBx, double dStaLeft, double dStaRight, double dStaOther,
	         long nPlate);
	void Add(CPlateBasicIndex* pBx, double dSta, double dStaOther, long nPlate);
	long GetSize() const { return (long)m_arr.size(); }
	DimData* GetAt(long i) const { return m_arr[(size_t)i].get(); }
	void RemoveAll() { m_arr.clear(); }

private:
	std::vector<std::unique_ptr<DimData>> m_arr;
};

// Chain items of DimTotal's mask, in drawing order.
enum : unsigned long long
{
	DIMITEM_STUD = 0x1,
	DIMITEM_VSTIFF = 0x2,
	DIMITEM_CROSSBEAM = 0x4,
	DIMITEM_FIELDSPLICE = 0x8,
	DIMITEM_FACT_UPPER = 0x10,
	DIMITEM_FACT_LOWER = 0x20,
	DIMITEM_FACT_WEB = 0x40,
	DIMITEM_PLATE_UPPER = 0x80,
	DIMITEM_PLATE_LOWER = 0x100,
	DIMITEM_PLATE_WEB = 0x200,
	DIMITEM_BYUN = 0x400,
	DIMITEM_TENDON = 0x800,
	DIMITEM_SPAN = 0x1000,
	DIMITEM_TOTAL = 0x2000
};

class CVelmoDrawDetailDim
{
public:
	CVelmoDrawDetailDim(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	virtual ~CVelmoDrawDetailDim() = default;
	CVelmoDrawDetailDim(const CVelmoDrawDetailDim&) = default;
	CVelmoDrawDetailDim& operator=(const CVelmoDrawDetailDim&) = default;

	void SetPyungDimDan(long nDan, BOOL bUpper, BOOL bSlabEdge);
	void SetJongDimDan(long nDan, BOOL bUpper, BOOL bSlabEdge);
	void SetDirDimension(long nSide) { m_nSide = nSide; }

	// Every chain the mask selects, each on the next tier of its side.
	// Plan chains are drawn along x = station − the range's start station at
	// the girder line y = 0 (the plan part is turned to run along x).
	void DimTotal(CDavaro* pDom, unsigned long long nMask, int bJongUpper, int bPyungLeft, BOOL bPyung,
	              BOOL bAtSlabEdge = FALSE, BOOL bNoLeadStep = FALSE, BOOL bNoOpenEnd = FALSE,
	              BOOL bGirderPrefix = FALSE);

	// The chain texts of a run of n equal segments of length dLen (the
	// minimum text length decides whether the total goes below).
	static void RunTexts(long n, double dLen, double dMinText, BOOL bThick, CString& sUpper, CString& sLower);
	// The same with the run's measured total, which the segment text only
	// approximates when the run's length is not a whole multiple of it.
	static void RunTexts(long n, double dLen, double dTotal, double dMinText, BOOL bThick, CString& sUpper,
	                     CString& sLower);

	// Point-list builders.
	// The shear connectors by the girder's stud table, from girder start to
	// girder end; the transverse tendons from slab start to slab end.
	void MakeStudBx(DimDataArr& arr);
	void MakeTendonBx(DimDataArr& arr, long n = 0);
	void MakeVStiffBx(DimDataArr& arr, long n = 0);
	void MakeCrossBeamBx(DimDataArr& arr, BOOL bProject = FALSE);
	void MakeFieldSpliceBx(DimDataArr& arr, long n = 0);
	void MakeFlangeBx(DimDataArr& arr, long nDir, BOOL bUpper);
	void MakeWebBx(DimDataArr& arr);
	void MakeFlangeSpliceBx(DimDataArr& arr, long n, BOOL bUpper);
	void MakeWebSpliceBx(DimDataArr& arr);
	void MakeByunBx(DimDataArr& arr, long n = 0, BOOL bSkip = FALSE);
	void MakeJiGanBx(DimDataArr& arr, BOOL bProject = FALSE);
	void MakeTotalBx(DimDataArr& arr, long n = 0);
	// The supports and the lower flange's variable-depth points from pBxStt
	// to pBxEnd, each at its station on the girder line (a girder end at the
	// girder's end point); nothing at all unless a variable-depth point is
	// among them.  No sheet draws this chain; MakeBendingDimPyungBx is its
	// empty counterpart of the same arguments.
	void MakeLowerBendingDimPyungBx(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, DimDataArr& arr, long nDir);
	void MakeBendingDimPyungBx(CPlateBasicIndex*, CPlateBasicIndex*, DimDataArr&, long) {}

	// Marks along the elevation (x = station − the range's start station,
	// y = 0 at the top of the level girder, as the sheets draw it).
	// Height dimensions at the girder's ends within the range.
	void DimJongSttEndSideBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bBothEnds);
	// Horizontal dimensions of the end taper above the first support (else
	// above the last one) where it lies inside the range: bearing distance,
	// end-detail A and B.
	void DimJongTaperBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// "R=%.1f" labels of the variable-depth zones of circular spans.
	void DimJongByundanFactor(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// Circled section marks above the stiffeners and cross beams.
	void DimJongSectionMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bAddSlab,
	                        double dOffset, BOOL bNarrow);
	// "수정" marks at the jack-up points beside each support; checks for a
	// stop before each support and throws a new CException on one.
	void DimJongJackUpMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// Match-line marks "M.L%d" where the girder goes on from the previous or
	// to the next page.
	void DimDetailMLMarkJong(CDavaro* pDom, long nMark, long nReserved = 0);
	// The same marks on a flange plan turned to run along x: a line across
	// the flange (upper with bUpper) out over nDan tiers (-1: the plan's
	// upper tiers less one) and the circled text beyond it.  The last
	// argument is not read.
	void DimDetailMLMarkPyung(CDavaro* pDom, long nMark, BOOL bUpper, long nDan = -1, long nReserved = -1);
	// Member texts of the elevation the options switch on (stress zones, web
	// plates); nJewonFlags: 0x4 web name, 0x8 web material.
	// nJewonFlags: 0x4 web name, 0x8 web material, 0x10 stiffener name, 0x20
	// stiffener material; bByundan the variable-depth ratios.
	void DimTextJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bForceText,
	                      BOOL bForceTextLow, unsigned long nJewonFlags, BOOL bByundan = FALSE);
	// The horizontal stiffeners named once per change of stress zone: a dot
	// on each stiffener row at the station and a leader to the texts.
	void DimTextJongHStiff(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
	                       unsigned long nJewonFlags);
	void DimTextJongHStiffOne(CDavaro* pDom, CPlateBasicIndex* pBxHStiff, CPlateBasicIndex* pBxStt, double dSta,
	                          unsigned long nJewonFlags);
	void DimTextJongForce(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bForceTextLow);
	void DimTextJongWeb(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, unsigned long nJewonFlags);
	// The name and material texts of a horizontal stiffener as the flags ask.
	static CString HStiffName(unsigned long nJewonFlags);
	CString HStiffMaterial(CPlateBasicIndex* pBxHStiff, unsigned long nJewonFlags) const;
	// Step of the probe that looks for a free place for a stiffener text (mm).
	static constexpr double kHStiffTextProbeStep = 1000.0;
	// A leader line at p with the name above and the material below it.
	void TextOutJewonAndMat(CDavaro* pDom, const CDPoint& p, const CString& sName, const CString& sMat, BOOL bRight);
	// The interval [a, b] touches a member text already written.
	BOOL CheckStation(double a, double b) const;
	void AddTextRange(double a, double b) { m_arrTextRange.push_back({a, b}); }
	// x of station dSta in an elevation whose range starts at dStt: the
	// girder's developed length from there (negative before it), as the
	// elevation drawer lays the girder out.
	static double JongX(const CPlateGirderApp* pGir, double dStt, double dSta);
	// y of the upper flange at station dSta in that elevation, whose top at
	// dStt lies on y = 0: the cambered flange as the drawer draws it (0
	// along a girder drawn level).
	static double JongTop(const CPlateGirderApp* pGir, double dStt, double dSta);
	// The width factor of a section mark of that many bytes.
	static double MarkWidthFactor(const CString& sMark, BOOL bNarrow);

	long m_nJongDanUpper = 1;
	long m_nJongDanLower = 1;
	long m_nPyungDanUpper = 1;
	long m_nPyungDanLower = 1;
	CString m_strTitle;
	double m_dTitleWidth = 0.0;

private:
	CPlateGirderApp* GetGirder() const;
	// Bx of the whole girder with any flag of the mask, in girder order.
	std::vector<CPlateBasicIndex*> FindBx(unsigned long long dwMask) const;
	void AddBxPoints(DimDataArr& arr, unsigned long long dwMask, long nPlate, BOOL bFlangeEdges = FALSE);
	double GirderLength(double dSta1, double dSta2) const;
	// The Bx station, or in slab-edge mode with bProject the station where
	// the Bx's skew line meets the slab edge beside an outer girder.
	double GetStaProjected(CPlateBasicIndex* pBx, BOOL bProject) const;
	// The station of the Bx on the girder line; with bApplyEnd a girder end
	// Bx takes the girder's end point along the end skew.
	double GetStaFlangeByBx(CPlateBasicIndex* pBx, BOOL bUpper, long nDir, BOOL bApplyEnd) const;
	// The layer type nType on a child drawing, when the sheet has options.
	void SetEnv(CDavaro* pDom, long nType) const;
	void DrawChain(CDavaro* pDom, const DimDataArr& arr, BOOL bUpperSide, BOOL bPyung, BOOL bThick,
	               BOOL bNoLeadStep, BOOL bNoOpenEnd, BOOL bStud = FALSE, BOOL bAtSlabEdge = FALSE);

	std::vector<std::pair<double, double>> m_arrTextRange;
	CDavaro* m_pDom;
	CPlateBasicIndex* m_pBxStt;
	CPlateBasicIndex* m_pBxEnd;
	CVelmoDrawStd* m_pStd;
	BOOL m_bSlabEdge = FALSE;
	long m_nSide = 0;
};
