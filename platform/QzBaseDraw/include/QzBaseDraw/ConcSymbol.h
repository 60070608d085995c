#pragma once
// Symbols of the concrete and member drawings drawn on a given drawing.
//
// ArrowSection(drawing, letter, point, length, direction, flag): a section
// cut mark.  The cut line runs from the point straight down (-y) by the
// length, in the drawing's current style.  At each end a short arrow,
// kArrowRun paper millimetres long with its head at the far end, leaves
// the cut line in the given direction (a unit vector; (1, 0) looks to
// +x), and the letter stands centred beyond each arrow's head, kLetterGap
// paper millimetres on.  Paper sizes are times the drawing's dimension
// scale.  The flag is kept for the callers and draws nothing more.  The
// drawing's text alignment and current point are left as they were.
//
// Rebar marks.  Sizes are paper millimetres times the drawing's dimension
// scale (s below); every mark is drawn in the drawing's current style and
// ends in the mark symbol: block "CSBNUM1" for a mark text of at most 3
// characters (a Korean character counts 2, as in the program's stored
// texts), "CSNUM1-KCFIT" for a longer one, inserted from the process-wide
// symbol store at scale s with "RB_NO" = mark text and "RB_DIA" = diameter
// text.  The symbol's insertion point is its left end: a symbol "right" of
// a point is inserted at the point, one "left" of it at the point moved left
// by the symbol's width (7 for "CSBNUM1", 12 for "CSNUM1-KCFIT", times s).
//  - RebarCountMarkOne: the count tick of one bar, a line 2 long (times s)
//    centred on the point at 45 degrees to the direction.
//  - RebarMarkLineSide: a horizontal leader from the point, to the right
//    for side 0 and to the left for side 1, dLength long or 10 (times s)
//    when dLength is 0, with the symbol at its far end.
//  - RebarMarkLineUpper / RebarMarkLineLower: a mark line dLength long
//    along +x from the point with a count tick at both ends (none when
//    dLength is 0), then a vertical leader 8 (times s) up (upper) or down
//    (lower) from its middle, and the symbol right (side 0) or left
//    (side 1) of the leader's end.
//  - RebarMarkLineUpperEx / RebarMarkLineLowerEx: the same from the point
//    without the mark line; a bar length above 0 adds the text
//    "L=" + Comma(length) under the diameter text, beside the symbol.
//  - RebarMarkPoint / RebarMarkPointLower: a leader from each point to one
//    elbow 10 (times s) above (side 0) or below (side 1, and always for the
//    Lower form) the middle of the points, then a run of 10 to the right
//    (direction 0) or left (direction 1) to the symbol.
// The other arguments are accepted for the callers and draw nothing more.
//
// Bar shapes of the bar details (our own pictures, lines and arcs only; s
// the drawing's dimension scale, sizes paper millimetres times s):
//  - RebarDetailBasic: the picture of shape type nShape, kShapeWidth wide
//    and at most kShapeHeight tall, centred on pt.x and standing on pt.y:
//    0 straight, 1 one hook (right end), 2 two hooks, 3 L (leg up at the
//    right end), 4 U, 5 closed stirrup (a box with two 135-degree hooks at
//    its upper left corner), 6 and above a cranked bar; a negative type is
//    drawn as 0.  bLapped adds a lap mark: a second short line kLapLength
//    long just above the middle of the bottom run, with an end tick each
//    side.  The bar argument is accepted for the callers.
//  - DrawJewonBar: one bar of a detail list, kJewonBarLength long from pt
//    to the right: the mark text left-aligned at pt, the diameter text
//    (GetStringDia) kJewonDiaOffset on, and the bar run from
//    kJewonRunOffset to the end, kJewonRise above pt.y; "A=" + the A leg
//    centred above the run, the other legs the shape counts (B to E, those
//    not 0) in one text under it, "L=" + the developed length after the
//    run's end.  A bar with two or more legs gets a short leg up at the
//    run's right end, three or more one at its left end.  Numbers pass
//    through CProgramSettingMng::Comma.  A null bar draws nothing.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

class CDavaro;
class CDelvoOptionStd;
class CObInsert;
class CRebar;

class CConcSymbol
{
public:
	// Paper lengths of the arrows and of the gap to the letters.
	static constexpr double kArrowRun = 6.0;
	static constexpr double kLetterGap = 2.0;

	// The option object may be null (no element styles are set).
	explicit CConcSymbol(CDelvoOptionStd* pOptStd = nullptr) : m_pOptStd(pOptStd) {}
	virtual ~CConcSymbol() {}

	void ArrowSection(CDavaro* pDom, const CString& sLetter, CDPoint xy, double dLength, CDPoint vDir, long nFlag);

	// Paper sizes of the marks.
	static constexpr double kCountTick = 2.0;
	static constexpr double kSideRun = 10.0;
	static constexpr double kUpperRise = 8.0;
	static constexpr double kPointElbow = 10.0;
	static constexpr double kPointRun = 10.0;
	// Paper width of the two mark symbols (their insertion point is the left end).
	static constexpr double kSymbolWidthShort = 7.0;
	static constexpr double kSymbolWidthLong = 12.0;
	// Paper text height of the "L=" length text.
	static constexpr double kLengthTextHeight = 2.0;

	// "CSBNUM1" for a mark of at most 3 characters, else "CSNUM1-KCFIT".
	static CString GetMarkSymbolName(const CString& sMark);
	// The mark symbol at pt (its left end; bLeft: its right end) with both
	// attributes set; null when drawn in place or missing from the store.
	static CObInsert* InsertMarkSymbol(CDavaro* pDom, CDPoint pt, const CString& sMark, const CString& sDia,
	                                   BOOL bLeft);

	void RebarCountMarkOne(CDavaro* pDom, CDPoint xy, CDPoint vDir);
	void RebarMarkLineSide(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia, long nSide,
	                       double dLength, int n1 = 1, const CString& sText = CString(), int n2 = 1, int n3 = 0);
	void RebarMarkLineUpper(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia, long nSide,
	                        double dLength, int n1 = 1, int n2 = 0, const CString& sText = CString(),
	                        CDPoint vDir = CDPoint(0, 1), int n3 = 0);
	void RebarMarkLineLower(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia, long nSide,
	                        double dLength, int n1 = 1, int n2 = 0, const CString& sText = CString(),
	                        CDPoint vDir = CDPoint(0, 1), int n3 = 0);
	// dLengthRebar: the bar length written as "L=..." (nothing when <= 0);
	// nSide the symbol side; the rest accepted for the callers.
	void RebarMarkLineUpperEx(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
	                          double dLengthRebar, long nSide, int n1, double d1, int n2, int n3,
	                          const CString& sText = CString(), int n4 = 0, CDPoint vDir = CDPoint(0, 1));
	void RebarMarkLineLowerEx(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
	                          double dLengthRebar, long nSide, int n1, double d1, int n2, int n3,
	                          const CString& sText = CString(), int n4 = 0, CDPoint vDir = CDPoint(0, 1));
	// nSide 0 elbow above, 1 below; nDir 0 run to the right, 1 to the left.
	void RebarMarkPoint(CDavaro* pDom, const CDPointArray& pts, const CString& sMark, const CString& sDia,
	                    long nSide, int nDir = 0, double d1 = 0.0, const CString& sText = CString());
	// The points pt - (dWidth, dHeight) and pt; the elbow always below.
	void RebarMarkPointLower(CDavaro* pDom, CDPoint pt, double dWidth, double dHeight, const CString& sMark,
	                         const CString& sDia, int nDir = 0, double d1 = 0.0, const CString& sText = CString());

	// Paper sizes of the bar shapes and of a detail bar.
	static constexpr double kShapeWidth = 30.0;
	static constexpr double kShapeHeight = 8.0;
	static constexpr double kHookRadius = 1.5;
	static constexpr double kLapLength = 8.0;
	static constexpr double kJewonBarLength = 100.0;
	static constexpr double kJewonDiaOffset = 12.0;
	static constexpr double kJewonRunOffset = 26.0;
	static constexpr double kJewonRunEnd = 80.0;
	static constexpr double kJewonRise = 1.0;
	static constexpr double kJewonLeg = 4.0;

	void RebarDetailBasic(CDavaro* pDom, long nShape, CDPoint pt, BOOL bLapped, CRebar* pRebar);
	void DrawJewonBar(CDavaro* pDom, CRebar* pRebar, CDPoint pt);
	// The paper length of a detail bar (DrawJewonBar), from its start point.
	double GetJewonBarLength() const { return kJewonBarLength; }

	CDelvoOptionStd* GetOptionStd() const { return m_pOptStd; }

private:
	CDelvoOptionStd* m_pOptStd;
};
