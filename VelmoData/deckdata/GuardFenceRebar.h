#pragma once
// Reinforcement of one concrete barrier standing on the deck slab: the
// concrete outline of its cross section, the arrangement type of the bars,
// diameters, spacings, embedment and legs of the main bars, the spacing
// runs of the distribution and shear bars, the mark prefix and strengths.
// Positions, counts, drawings and dimension chains are computed on request
// (GuardFenceRebarBars.cpp, GuardFenceRebarDraw.cpp); nothing is cached.
//
// Cross-section coordinates in mm: x across the bridge, y upwards.  The
// outline runs from the slab surface at the barrier's left foot over the
// top down to the slab surface at its right foot.  Strengths in kgf/cm².
//
// Arrangement types: 0 none, 1 one bar along the six-vertex outline,
// 2 three separate bars, 3 one straight bar (eight-vertex outline), 4 a
// wall bar with rounded corners (four vertices), 5 to 7 type 1 with
// extensions past the slope break.
//
// Archive (class version 2): int version, int type, double spacing,
// 5 doubles diameters, double leg width, double upper height, double
// embedment, double distribution diameter, 3 point arrays of distribution
// runs, double shear diameter, point array of shear runs, int sets, int
// shear kind, double cover, point array outline, the mark text, double fy,
// double fck.  Versions 0 and 1 hold the same order without fck (0 also
// without fy); version 3, which earlier builds of this program stored, the
// same order as 2.  An earlier build also wrote a short form under version
// 2 (int version, the mark text, int shear kind, int sets): it is told
// from the full record by its first bytes (Serialize).

#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <list>
#include <vector>

class CDavaro;

class CGuardFenceRebar : public CObject
{
public:
	static constexpr int kVersion = 2;
	// The newest version read.
	static constexpr int kVersionRead = 3;
	static constexpr int kMainDiaCount = 5;
	static constexpr int kDistListCount = 3;
	// Radius of the dots that stand for the distribution bars in a section.
	static constexpr double kDistDotRadius = 22.5;
	// Distribution bars lie this far inside the main bar's crossing.
	static constexpr double kDistInset = 11.25;

	CGuardFenceRebar();
	~CGuardFenceRebar() override;
	CGuardFenceRebar(const CGuardFenceRebar&) = delete;
	// Copies every member except the strengths, which keep the target's.
	CGuardFenceRebar& operator=(const CGuardFenceRebar& src);

	void Serialize(CArchive& ar) override;

	// ---- Accessors.
	void SetTypePlacingRebar(int n) { m_nTypePlacingRebar = n; }
	int GetTypePlacingRebar() const { return m_nTypePlacingRebar; }
	void SetMainRebarCTC(double d) { m_dMainRebarCTC = d; }
	double GetMainRebarCTC() const { return m_dMainRebarCTC; }
	// An index outside 0 to 4 changes nothing on set and gives 0 on get.
	void SetMainRebarDia(int i, double d);
	double GetMainRebarDia(int i) const;
	void SetWidthMainBarLower(double d) { m_dWidthMainBarLower = d; }
	double GetWidthMainBarLower() const { return m_dWidthMainBarLower; }
	void SetHeightMainBarUpper(double d) { m_dHeightMainBarUpper = d; }
	double GetHeightMainBarUpper() const { return m_dHeightMainBarUpper; }
	void SetHeightMainBarLower(double d) { m_dHeightMainBarLower = d; }
	double GetHeightMainBarLower() const { return m_dHeightMainBarLower; }
	void SetDistRebarDia(double d) { m_dDistRebarDia = d; }
	double GetDistRebarDia() const { return m_dDistRebarDia; }
	// A list outside 0 to 2 changes nothing on set and is empty on get.
	void SetDistBarDimInfo(int k, const CDPointArray& runs);
	CDPointArray GetDistBarDimInfo(int k) const;
	void SetShearRebarDia(double d) { m_dShearRebarDia = d; }
	double GetShearRebarDia() const { return m_dShearRebarDia; }
	void SetShearBarDimInfo(const CDPointArray& runs) { m_arrShearBarDimInfo = runs; }
	CDPointArray GetShearBarDimInfo() const { return m_arrShearBarDimInfo; }
	void SetCntMainBarSet(int n) { m_nCntMainBarSet = n; }
	int GetCntMainBarSet() const { return m_nCntMainBarSet; }
	void SetTypeShearBar(int n) { m_nTypeShearBar = n; }
	int GetTypeShearBar() const { return m_nTypeShearBar; }
	void SetCover(double d) { m_dCover = d; }
	double GetCover() const { return m_dCover; }
	void SetConcPosition(const CDPointArray& pts) { m_arrConcPosition = pts; }
	CDPointArray GetConcPosition() const { return m_arrConcPosition; }
	void SetTextMark(const CString& s) { m_strTextMark = s; }
	CString GetTextMark() const { return m_strTextMark; }
	void SetFy(double d) { m_dFy = d; }
	double GetFy() const { return m_dFy; }
	void SetFck(double d) { m_dFck = d; }
	double GetFck() const { return m_dFck; }

	// ---- Defaults and texts.
	// Mark "G", fy 3000, fck 240, then the defaults of the current type.
	// The argument is not read.
	void SetDataDefault(int nUnused);
	void SetDataDefaultType1();
	void SetDataDefaultType2();
	void SetDataDefaultType3();
	void SetDataDefaultType4();
	void SetDataDefaultType5();
	void SetDataDefaultType6();
	void SetDataDefaultType7();
	// "H" from fy 4000, else "D".
	CString GetRebarType() const;
	CString GetTextMainBarDia(int i) const;
	CString GetTextDistBarDia() const;
	CString GetTextShearBarDia() const;
	// Diameters, leg widths and heights that belong to the type.
	int GetCntMainRebar() const;
	int GetCntRebarWidth() const;
	int GetCntRebarHeight() const;
	// 1 when outline vertices 1 and 2 have equal height (traffic face on the
	// right), else 0; -1 for types 3 and 4 and an empty outline.
	int GetDirection() const;
	// y of the first outline vertex (0 for an empty outline).
	double GetHeightGround() const;

	// ---- Main bars (GuardFenceRebarBars.cpp).
	static CDPointArray GetOffSetLine(const CDPointArray& pts, double d);
	static CDPointArray GetMatchPosFromLine(const CDPointArray& segs);
	CDPointArray GetBarPosApplyLowerData(const CDPointArray& bar) const;
	CDPointArray GetBarPosApplyLowerData(int k, const CDPointArray& bar) const;
	CDPointArray GetBarPosApplyRound(const CDPointArray& bar) const;
	static double GetRoundRadius(double dDia) { return 2.0 * dDia; }
	int GetRoundCenter(int bTop, CDPoint& c1, CDPoint& c2) const;
	CDPointArray GetPosMainRebarNormal() const;
	CDPointArray GetPosMainRebarType1() const;
	std::vector<CDPointArray> GetPosMainRebarType2() const;
	CDPointArray GetPosMainRebarType3() const;
	CDPointArray GetPosMainRebarType4() const;
	CDPointArray GetPosMainRebarType5() const;
	CDPointArray GetPosMainRebarType6() const;
	CDPointArray GetPosMainRebarType7() const;
	CDPointArray GetPosConcApplyDirection() const;
	CDPoint GetConcUpperCenter() const;
	static std::list<CDPoint> ConvertPointArrayToList(const CDPointArray& pts);
	static CDPointArray ConvertListToPointArray(const std::list<CDPoint>& pts);
	static void MovePosition(CDPointArray& pts, double d, int nAxis);

	// ---- Distribution and shear bars (GuardFenceRebarBars.cpp).
	static int GetCntDimInfo(double a, double b, double dCTC);
	static CDPointArray GetPosFromDimInfo(CDPoint start, const CDPointArray& runs, int bX, int bStart);
	static CDPointArray GetMatchPointArrByPolyLine(const CDPointArray& poly, const CDPointArray& pts, int bHorizontal);
	void GetPosDistRebarNormal(CDPointArray& front, CDPointArray& back) const;
	void GetPosDistRebarType1(CDPointArray& front, CDPointArray& back) const { GetPosDistRebarNormal(front, back); }
	void GetPosDistRebarType5(CDPointArray& front, CDPointArray& back) const { GetPosDistRebarNormal(front, back); }
	void GetPosDistRebarType6(CDPointArray& front, CDPointArray& back) const { GetPosDistRebarNormal(front, back); }
	void GetPosDistRebarType7(CDPointArray& front, CDPointArray& back) const { GetPosDistRebarNormal(front, back); }
	void GetPosDistRebarType2(CDPointArray& front, CDPointArray& back) const;
	std::vector<CDPointArray> GetPosDistRebarType4() const;
	CDPointArray GetPosShearRebarNormal() const;
	CDPointArray GetPosShearRebarType1() const { return GetPosShearRebarNormal(); }
	CDPointArray GetPosShearRebarType5() const { return GetPosShearRebarNormal(); }
	CDPointArray GetPosShearRebarType6() const { return GetPosShearRebarNormal(); }
	CDPointArray GetPosShearRebarType7() const { return GetPosShearRebarNormal(); }
	CDPointArray GetPosShearRebarType2() const;
	int GetCntDistRebar() const;
	int GetCntShearRebar() const;
	CDPointArray GetDftDistBarDimInfoType1() const;
	CDPointArray GetDftDistBarDimInfoType5() const { return GetDftDistBarDimInfoType1(); }
	CDPointArray GetDftDistBarDimInfoType6() const { return GetDftDistBarDimInfoType1(); }
	CDPointArray GetDftDistBarDimInfoType7() const { return GetDftDistBarDimInfoType1(); }
	void GetDftDistBarDimInfoType2(CDPointArray& list0, CDPointArray& list1) const;
	void GetDftDistBarDimInfoType4(CDPointArray& list0, CDPointArray& list1) const;
	CDPointArray GetDftShearBarDimInfoType1() const;
	CDPointArray GetDftShearBarDimInfoType5() const { return GetDftShearBarDimInfoType1(); }
	CDPointArray GetDftShearBarDimInfoType6() const { return GetDftShearBarDimInfoType1(); }
	CDPointArray GetDftShearBarDimInfoType7() const { return GetDftShearBarDimInfoType1(); }
	CDPointArray GetDftShearBarDimInfoType2() const;

	// ---- Drawing and dimensions (GuardFenceRebarDraw.cpp).  Each draws into
	// a child drawing and moves its entities into pDom.
	void DrawConc(CDavaro* pDom) const;
	void DrawGoundLine(CDavaro* pDom) const;
	void DrawMainRebar(CDavaro* pDom) const;
	void DrawDistRebar(CDavaro* pDom) const;
	void DrawShearRebar(CDavaro* pDom) const;
	static void DrawPolyLine(CDavaro* pDom, const CDPointArray& pts);
	static void DrawLineArray(CDavaro* pDom, const CDPointArray& pts);
	static void DrawCircle(CDavaro* pDom, const CDPointArray& pts);
	void DimConc(CDavaro* pDom) const;
	void DimMainRebar(CDavaro* pDom) const;
	void DimDistBar(CDavaro* pDom) const;
	void DimShearRebar(CDavaro* pDom) const;
	// The chains of one arrangement type, written straight into pDom (the
	// two operations above write them into their child drawing, the main
	// bars after the concrete chain).  Types 1 and 5 to 7 share the chains
	// of the bar along the outline; type 3 has no distribution chain.
	void DimMainRebarNormal(CDavaro* pDom) const;
	void DimMainRebarType1(CDavaro* pDom) const { DimMainRebarNormal(pDom); }
	void DimMainRebarType2(CDavaro* pDom) const;
	void DimMainRebarType3(CDavaro* pDom) const;
	void DimMainRebarType4(CDavaro* pDom) const;
	void DimMainRebarType5(CDavaro* pDom) const { DimMainRebarNormal(pDom); }
	void DimMainRebarType6(CDavaro* pDom) const { DimMainRebarNormal(pDom); }
	void DimMainRebarType7(CDavaro* pDom) const { DimMainRebarNormal(pDom); }
	void DimDistRebarNormal(CDavaro* pDom) const;
	void DimDistRebarType1(CDavaro* pDom) const { DimDistRebarNormal(pDom); }
	void DimDistRebarType2(CDavaro* pDom) const;
	void DimDistRebarType3(CDavaro*) const {}
	void DimDistRebarType4(CDavaro* pDom) const;
	void DimDistRebarType5(CDavaro* pDom) const { DimDistRebarNormal(pDom); }
	void DimDistRebarType6(CDavaro* pDom) const { DimDistRebarNormal(pDom); }
	void DimDistRebarType7(CDavaro* pDom) const { DimDistRebarNormal(pDom); }

private:
	void ApplyDefaultCommon(double dCTC, double dDia, double dWidth, double dEmbed, double dDistDia, double dShearDia,
	                        double dCover);
	void ApplyDefaultSingleList(int nTypeShearBar);
	CString TextOfDia(double dDia) const;
	void DimConcInto(CDavaro* pDom) const;

	int m_nTypePlacingRebar = 0;
	double m_dMainRebarCTC = 0.0;
	double m_dMainRebarDia[kMainDiaCount] = {};
	double m_dWidthMainBarLower = 0.0;
	double m_dHeightMainBarUpper = 0.0;
	double m_dHeightMainBarLower = 0.0;
	double m_dDistRebarDia = 0.0;
	CDPointArray m_arrDistBarDimInfo[kDistListCount];
	double m_dShearRebarDia = 0.0;
	CDPointArray m_arrShearBarDimInfo;
	int m_nCntMainBarSet = 0;
	int m_nTypeShearBar = 0;
	double m_dCover = 0.0;
	CDPointArray m_arrConcPosition;
	CString m_strTextMark;
	double m_dFy = 3000.0;
	double m_dFck = 240.0;
};
