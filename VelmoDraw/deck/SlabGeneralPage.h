#pragma once
// The slab general sheet ("슬래브 일반도").  The bridge is divided into plan
// pages by spans, field splices or cross beams (or shown whole); each plan
// page shows the slab plan with its section markers, the slab end sections,
// the cross-beam section, the key plan, the longitudinal section and the
// left and right cross sections.  One last page holds the cross-section
// details, the variation table and the guard-wall and notch details.
//
// Movable parts (the numbers key the users' stored offsets):
//   10/11 plan and title; 70/71 left, 75/76 right cross section and titles;
//   100/101 section A-A and 110/111 section B-B (on a two-page sheet, where
//   both slab ends share the first page, those of the start, with 105/106
//   and 115/116 those of the end);
//   50 to 53 cross-section details with titles 55 to 58; 60/61 key plan;
//   180/181 variation table; 1100 design basis, 1200 member legend;
//   20/21 longitudinal section; 120/121 section C-C; 150/151 and 160/161
//   guard wall details; 170/171 notch detail.
//
// Options read (CSheetOptions, filled from the option store's fields):
//   m_bSlabGenPlanView        "PLANVIEW"        m_bSlabGenPlanView
//   m_nSlabGenPlanDimOpt      "PLANVIEW_DIMOPT" m_nSlabGenPlanViewDimOpt
//   m_bSlabGenJongView        "JONGVIEW"        m_bSlabGenJongView
//   m_bSlabGenFrontView       "FRONTVIEW"       m_bSlabGenFrontView
//   m_bSlabGenFrontViewLeft   "FRONTVIEWLEFT"   m_bSlabGenFrontViewLeft
//   m_bSlabGenFrontViewRight  "FRONTVIEWRIGHT"  m_bSlabGenFrontViewRight
//   m_bSlabGenFrontDetView    "FRONTDETVIEW"    m_bSlabGenFrontDetView
//   m_bSlabGenSectionAA       "SECTIONAA"       m_bSlabGenSectionAa
//   m_bSlabGenSectionBB       "SECTIONBB"       m_bSlabGenSectionBb
//   m_bSlabGenSectionCC       "SECTIONCC"       m_bSlabGenSectionCc
//   m_bSlabGenGuideWall       "GUIDEWALL"       m_bSlabGenGuideWall
//   m_bSlabGenNotch           "NOTCH"           m_bSlabGenNotch
//   m_bSlabGenKeyPlan         "KEYPLAN"         m_bSlabGenKeyPlan
//   m_nSlabGenDivType         "DIVTYPE"         m_nSlabGenDivType
//   m_nSlabGenDivUnit         "출력단위 개수"   m_nSlabGenOutUnitCount
//   m_bSlabGenMatchLine       "MATCHLINE"       m_bSlabGenMatchLine
//   m_bSlabGenDimTable        "DIMTABLE"        m_bSlabGenDimTable
//   m_dSlabGenScale           "슬래브 일반도"   m_dSlabGenScaleGeneral
//   m_dSlabGenScaleFrontDet   "횡단면도 상세"   m_dSlabGenScaleCrossSection
//   m_dSlabGenScaleSectionAA  "거더부 단면 상세"      m_dSlabGenScaleGirderSection
//   m_dSlabGenScaleSectionBB  "거더부 중앙 단면 상세" m_dSlabGenScaleGirderCenterSection
//   m_dSlabGenScaleSectionCC  "가로보 단면 상세"      m_dSlabGenScaleCrossBeamSection
//   m_dSlabGenScaleGuardWall  "방호벽 상세"           m_dSlabGenScaleGuardFence
//   m_dSlabGenScaleNotch      "NOTCH 상세"            m_dSlabGenScaleNotch
//   m_nSlabGenNotchType       "NOTCHTYPE"       m_nSlabGenNotchType
//   m_dSlabGenNotchHeight     "   - NOTCH 높이"       m_dSlabGenNotchHeight
//   m_dSlabGenNotchTopWidth   "   - NOTCH 폭(상단)"   m_dSlabGenNotchTopWidth
//   m_dSlabGenNotchBottomWidth "   - NOTCH 폭(하단)"  m_dSlabGenNotchBottomWidth
//   m_nSlabGenDimTableType    "DIMTABLETYPE"    m_nSlabGenDimTableType
//   m_bSlabGenDimTablePyungubae "DIMTABLEPYUNGUBAE" m_bSlabGenDimTablePyungubae
//   m_dSlabGenDimTableScale   "변화치수 테이블"       m_dSlabGenDimTableScale
//   m_dSlabGenDimTableHeightFactor "변화치수 테이블 높이계수" m_dSlabGenDimTableHeightFactor
//   m_dSlabGenDimTableWidthFactor  "변화치수 테이블 폭계수"   m_dSlabGenDimTableWidthFactor
//   m_dSlabGenKeyScaleHor     "요약도(수평)"          m_dSlabGenSummaryScaleHor
//   m_dSlabGenKeyScaleVer     "요약도(수직)"          m_dSlabGenSummaryScaleVer
//   m_bSlabGenKeyPlanRover    "KEYPLAN_ROVER"   m_bSlabGenKeyPlanRover
//   m_bSlabGenSplice, m_bSlabGenJijumMark, m_bSlabGenCross, m_bSlabGenKeyDimension,
//   m_bSlabGenDirection, m_bSlabGenKeyPlanOneLine: "SPLICE", "JIJUMMARK",
//   "CROSS", "KEYDIMENSION", "DIRECTION", "KEYPLAN_ONELINE" (same field names)

#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <utility>
#include <vector>

class CDavaro;
class CDeckSheetFrame;
class CGridDavaroEx;
class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CSlabGeneralPage : public CVelmoSheetPage
{
public:
	CSlabGeneralPage();
	~CSlabGeneralPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// First and last Bx of page nPage on girder nG (-1 or outside the
	// girders: the centre-line girder); bJoint picks the joint ends
	// (BX_STT_JOINT / BX_END_JOINT) over the girder ends.
	CPlateBasicIndex* GetBxSttPage(long nPage, long nG, BOOL bJoint);
	CPlateBasicIndex* GetBxEndPage(long nPage, long nG, BOOL bJoint);

	// The plan of a plan page and its parts.
	void DrawPlan(CDavaro* pDom, long nPage);
	void DrawPlanSlab(CDavaro* pDom, long nPage, BOOL bUnused);
	void DrawPlanDim(CDavaro* pDom, long nPage);
	// Side of girder i of nGirders in the plan: 1 left of the middle, 0
	// right of it, -1 the middle girder of an odd count.
	static long GetPlanSideFlag(long i, long nGirders);
	// Section markers on the plan: 0 A and 1 B at the start, 2 A and 3 B at
	// the end, 4 C (the plan keeps no cross-beam list for it: nothing).
	void DrawSectionMark(CDavaro* pPlan, long nPage, long nKind);
	// Turns a drawing made in plan coordinates the way the page's plan is turned.
	void TurnLikePlan(CDavaro* pDom, long nPage);

	// Plan and table operations.
	void DrawPlanCenterLine(CDavaro* pDom, long nPage);
	void DrawPlanGirders(CDavaro* pDom, long nPage);
	CPlateBasicIndex* GetBxFirstCrossBeamOnPage(long nPage);
	double GetThickSlabByXy(CPlateBasicIndex* pBx, CDPoint xy);
	static double GetDistX(CDPoint p1, CDPoint p2);

	// Cross sections beside the plan (bLeft: the left one) and the details page.
	// FALSE when the section has no Bx (nothing drawn).
	BOOL DrawDanmyun(CDavaro* pDom, long nPage, BOOL bLeft);
	void DrawDanmyunDetail(CDavaro* pDom, long nPage);
	void DimDanmyunDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The numbered dimensions of a cross section at a cross beam, one list
	// for the details and the variation table so that a number means one
	// place at every cross beam: for every girder from left to right with a
	// Bx at the cross beam, the concrete depths (V) at its haunch feet, on a
	// turnover-girder bridge with the middle of its inner haunch points
	// between them; towards the next girder the horizontal distances (H)
	// from its haunch foot to the next girder's and along the slab underside
	// between the haunch slopes, each where its two points differ.
	struct SECTIONDIMS
	{
		struct THICK
		{
			CPlateBasicIndex* pBx;
			CDPoint pt;
			double dDepth;
		};
		// A distance between two points; bInner: between the haunch slopes,
		// else from haunch foot to haunch foot.
		struct SPAN
		{
			CDPoint first, second;
			BOOL bInner;
		};
		std::vector<THICK> V;
		std::vector<SPAN> H;
	};
	SECTIONDIMS GetSectionDims(CPlateBasicIndex* pBx);

	// Section C-C at a cross beam between the last two girders: on the sheet
	// (bSheet, pBx null) at the page's second cross beam of the last girder,
	// as a marker of the longitudinal section (bSheet 0) at pBx.
	void DrawDanmyunCC(CDavaro* pDom, long nPage, BOOL bSheet, CPlateBasicIndex* pBx);
	// The cross beams and the vertical bracings at supports of page nPage on
	// the last girder (what section C-C can show), in station order: the
	// sheet's section C-C stands at the second.
	std::vector<CPlateBasicIndex*> GetCrossBeamListCC(long nPage);

	// The key plan of the whole bridge with page nPage's stretch hatched,
	// placed at (x, y) as part 60 with its title 61.
	void DrawKeyPlan(CDavaro* pDom, long nPage, double x, double y);

	// The longitudinal section of the page along girder m_nG (part 20/21).
	void DrawJongDanmyun(CDavaro* pDom, long nPage);
	void DrawJongDanmyunSlab(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DimJongDanmyun(CDavaro* pDom, long nPage);

	// The variation dimension table of the details page.  The page places it
	// (180/181); this draws the grid at the table scale into pDom.
	void DrawDimTable(CDavaro* pDom, long nPage);
	void MakeDimTableLayout(CGridDavaroEx* pGrid, long nPage);
	void MakeDimTableTitle(CStringArray& arrTitle);
	void MakeDimTableData(CGridDavaroEx* pGrid, long nPage);
	// The cross beams of girder 0 the table lists (type 0: supports only),
	// each with its partner on the centre-line girder; rows without a
	// partner are left out.
	std::vector<CPlateBasicIndex*> GetDimTableRows(long nPage);
	// The V and then the H values of one row (partner on the centre-line girder).
	std::vector<double> GetDimTableValues(CPlateBasicIndex* pBxCen);

	// The guard wall detail of wall nWall (ids 150/151, or 160/161 for the
	// other side's wall, bOther) and the notch detail (170/171).
	void DrawGuardWallDetail(CDavaro* pDom, long nPage, long nWall, BOOL bOther);
	void DrawNotchDetail(CDavaro* pDom, long nPage);
	void DrawNotchDetailPlate(CDavaro* pDom, long nPage);
	void DrawNotchDetailTrapezoid(CDavaro* pDom, long nPage);
	static long AddPointToArray(CPtrArray& arr, void* p);

	// slab end sections and match lines
	// Three values of a slab end segment: at the cut line, then the smaller
	// and the larger of the two cut edges.
	using SEGMENT3 = double[3];
	void DrawDanmyunAB(CDavaro* pDom, long nPage, BOOL bAA, BOOL bStt, BOOL bSheet, CPlateBasicIndex* pBx, BOOL bMark);
	void DimDanmyunAB(CDavaro* pSection, long nPage, BOOL bAA, BOOL bStt, BOOL bSheet);
	void GetLengthSegment(int nType, BOOL bAA, SEGMENT3& out, int& bSame);
	void GetThickSegment(int nSide, BOOL bAA, SEGMENT3& out, int& bSame);
	void GetHunchSegment(int nType, BOOL bAA, SEGMENT3& out, double out2[3], int& bSame);
	void GetStationSlabGirderShoe(int nType, double& sta1, double& sta2, CDPoint& dir1, CDPoint& dir2);
	void GetOffsetCut(int nType, BOOL bAA, double& off1, double& off2);
	static void SortLengthMinMax(SEGMENT3& out, int& bSame);
	// The texts of a segment: one number at the cut line when its edges
	// agree (bSame), else the smaller edge over "~" and the larger one.
	static void SegmentTexts(const SEGMENT3& v, int bSame, CString& sUpper, CString& sLower);
	void DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nNumber, long nSize);
	void DrawMatchLineJong(CDavaro* pDom, long nPage, long nG, long nSize);

	// State of the page being drawn (set by DrawCurrentPage before any part).
	long m_nG = 0;
	CPlateBasicIndex* m_pBxStt = nullptr;
	CPlateBasicIndex* m_pBxEnd = nullptr;
	double m_dPlanLower = 0.0;
	// The scale the placed plan took (a stretch longer than the sheet holds
	// takes a smaller one); 0 until a plan was placed.
	double m_dPlanScale = 0.0;
	// How far the placed plan moved from its default place to stand between
	// the cross sections beside it; the longitudinal section follows it.
	double m_dPlanShiftX = 0.0;
	long m_nCountV = 0;
	long m_nCountH = 0;
	// Slab runs of the longitudinal section: point i of one list joins point i of the other.
	std::vector<CDPoint> m_arrPointStt;
	std::vector<CDPoint> m_arrPointEnd;
	double m_dStaMarkPrev = 0.0;

	// The frame of the page being drawn; null outside DrawCurrentPage.
	CDeckSheetFrame* m_pFrame = nullptr;

	long GetGirderCount() const;
	// The bridge's girder nG; the centre-line girder for an index outside the girders.
	CPlateGirderApp* GetGirderOfSheet(long nG) const;
	// The sheet's last girder and the page's stretch on it, from joint to
	// joint; FALSE when the sheet has no girder or one of them is missing.
	BOOL GetLastGirderPage(long nPage, CPlateGirderApp*& pGir, CPlateBasicIndex*& pStt, CPlateBasicIndex*& pEnd);
	// The section scales of the options, defaults for 0 or below.
	double GetScaleFrontDet() const;

private:
	void DrawDetailsPage(CDavaro* pPage, CDavaro* pWork, long nPage);
	void DrawPlanPage(CDavaro* pPage, CDavaro* pWork, CDavaro* pPlan, long nPage);
	void DrawPlanMatchLines(CDavaro* pDom, long nPage);
	// Moves a drawing made on the girders' plan coordinates so that Q of the
	// page lies at the origin and the stretch runs along x.
	BOOL GetPlanTurn(long nPage, CDPoint& Q, double& dAngle, double& d0);
};
