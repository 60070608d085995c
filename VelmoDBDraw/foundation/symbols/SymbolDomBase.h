#pragma once
// What the two symbol drawers share: the drafting symbols themselves, drawn
// once here.  A drawer is a drawing made from the drawing being filled; each
// symbol is built in a local drawing at the origin, turned and moved into
// place and merged into the drawer, which the caller finally moves into its
// own drawing with <<.  Element styles come from the option object the
// derived drawer hands over; without one an element is skipped and the
// drawing keeps its current style.

#include "Davaro/Davaro.h"

#include <memory>

class CDelvoOptionStd;

class CSymbolDomBase : public CDavaro
{
public:
	~CSymbolDomBase() override;

	// ---- titles, tables and notes ---------------------------------------
	void DrawSymbolTitle(double x, double y, CString sTitle, CString sUpper, CString sLower, CString sUnused);
	void DrawSymbolTitleExt(double x, double y, long nNumber, CString sTitle, CString sOval, CString sCircle, CString sUnder);
	void DrawSymbolTitleExt(double x, double y, CString sTitle, CStringArray& sCircles);
	void DrawTitleOnTable(double x, double y, CString sText, long nElement, int bAbove, long nUnderLine);
	void DrawSymbolNote1(double x, double y);
	void DrawSymbolNote2(double x, double y);
	// Draws into the drawer itself: moves its current point and leaves its alignment centred.
	void DrawSymbolBoltBox(double x, double y, CString sText1, CString sText2);
	void DrawSymbolPropName(double x, double y, CString sText, double dAngleDeg);
	void DrawSymbolShopMark(double x, double y, CString sText, double dAngle, double dWidth, int nUnused, int bOval);
	void DrawSymbolCLMark(double x, double y, int bHorizontal, int nUnused);
	void DrawSymbolThickMark(double x, double y, CString sText, int nUnused);
	void DrawSymbolDanMyunMark(double x, double y, CString sText, long nDirection, int nUnused);
	void DrawSymbolVentPlan(CDPoint pt, CDPoint ptDir, int bLabel, int bLabelRight);

	// ---- leader bubbles, section marks and bearing marks ------------------
	void DrawSymbolDetailMark(double x, double y, double dRadius, CString sText1, CString sText2, CString sText3, int bUp,
	                          int bLeft, double dAngle);
	void DrawSymbolCircleMark(double x, double y, double dRadius, CString sText1, CString sText2, CString sText3, int bUp,
	                          int bLeft, double dAngle);
	void DrawSymbolSection1(double x, double y, CString sText1, CString sText2, double dAngle, int bRight, int nTextMode,
	                        double dStemLength, double dTextAngle);
	void DrawSymbolSectionMark(double x, double y, CString sText, int bLeft, double dAngleDeg, double dTextAngleDeg);
	// Draws into the drawer itself and leaves its current point at the end of the shelf.
	void DrawSymbolGiSiLine(double x, double y, double dShelf, int bLeft, int bUp, double dRise, double dKink, CString sText);
	void DrawSymbolLinePointMark(CDPoint p1, CDPoint p2, CString sTag, CString sOval, CString sLeft, CString sRight);
	void DrawSymbolShoeMarkPlanGen(double x, double y, long nType, double dAngleDeg);
	// Kept for the callers; draws nothing.
	void DrawSymbolShoeMarkPlan(long, long, int, int, int) {}

	// ---- marker symbols -----------------------------------------------------
	void SymbolTextCircle(CDPoint pt, CString sText, CString sBlockName, CDPoint ptDir, int bFit);
	void SymbolTextCircle(CDPoint pt, CString sText, double dRadius, double dTextHeight);
	void SymbolTextCircle(CDPoint pt, CString sText, int bFit);
	void SymbolTextCircleWithLine(CDPoint pt, CString sText, CDPoint ptEnd, double dRadius, double dTextHeight);
	void DrawSymbolHexagonStr(CDPoint pt, CDPoint ptDir, CString sText, int bBlock);
	void DrawSymbolDiamondMark(CDPoint pt, CDPoint ptDir, CString sText, int bBlock);
	void DrawSymbolJijumMark(double x, double y, CString sText, double dAngle, int nUnused);
	void DrawSymbolStationFlag(CDPoint pt, CString sUpper, CString sLower, double dHeight, double dLength, CDPoint ptDir);
	void DrawSymbolDirectionArrow(CDPoint pt, CString sText, int bHeadLeft);
	void DrawSymbolCuttingS(double x, double y, double dAngle);
	void DrawSymbolCuttingMark(CDPoint pt, double dRadius, double dAngle);
	void DrawSymbolSPMark(double x, double y, double dLength, CString sText, double dAngle, int bBlock, int bAtEnd, int bSmall);
	void DrawSymbolGirderMark(CDavaro* pUnused, double x, double y, CString sText, double dAngle, int bBlock, long nNumber);
	void SymbolGiSiArrowExtend(CDPoint pt, double dLength, double dTextLength, long nDirection, CString sText1,
	                           CString sText2, CString sBlockName, CDPoint ptDir);

	// Width factor of a text in a fitted circle, by its length in code-page
	// bytes: up to 2 bytes 1, 3 bytes 0.8, 4 bytes 0.65, more 0.55.
	static double GetTextCircleFitFactor(const CString& sText);

	CDelvoOptionStd* GetSymbolOption() const { return m_pOptionStd; }

protected:
	CSymbolDomBase() {}
	explicit CSymbolDomBase(CDavaro* pParent) : CDavaro(pParent) {}
	CSymbolDomBase(const CSymbolDomBase& src) = default;
	CSymbolDomBase& operator=(const CSymbolDomBase& src);

	// Element nElement with the variant 0 and no colour override, or nothing
	// without an option object.
	void SetElement(CDavaro* pDom, long nElement) const;
	// The section-cut arrows of both drawers at the scale s; bTextAngle sets
	// the letters' angle to dTextAngleDeg in the local drawing.
	void SectionGisiArrow(CDPoint pt, double dLength, const CString& sLeft, const CString& sRight, double dAngleDeg,
	                      double s, BOOL bLeft, BOOL bRight, BOOL bTextAngle = FALSE, double dTextAngleDeg = 0.0);
	// Hands the block drawing over (the drawer owns it) and inserts it at pt
	// under the name the block carries after the hand-over.
	void AddBlockAndInsertAt(CDavaro* pBlock, const CString& sName, const CDPoint& pt);
	// A finished marker drawn at the origin: with bBlock handed over as a
	// block under the first free name of its series (sFirst, then
	// "SYMBOL_HEXAGON1", "SYMBOL_HEXAGON2" ...) and inserted at pt, else
	// moved to pt and merged.
	void PlaceMarker(std::unique_ptr<CDavaro> pDom, const CString& sFirst, const CDPoint& pt, int bBlock);

	CDelvoOptionStd* m_pOptionStd = nullptr;  // not owned
};
