#pragma once
// Base of every drawing: the entity list, the style tables, the block
// table, the current drawing state and the primitive entities.  Plain C++:
// report pictures are built on worker threads.

#include "Davaro/DavaroStyle.h"
#include "Davaro/DrawEntities.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CWnd;
class CDavaroBase;

typedef std::map<std::string, std::unique_ptr<CDavaroBase>> CDavaroBlockMap;
typedef std::map<std::string, std::unique_ptr<CObLayer>> CDavaroLayerMap;
typedef std::map<std::string, std::unique_ptr<CObLType>> CDavaroLTypeMap;
typedef std::map<std::string, std::unique_ptr<CObStyle>> CDavaroStyleMap;

class CDavaroBase
{
public:
	CDavaroBase();
	CDavaroBase(const CDavaroBase& src);
	CDavaroBase& operator=(const CDavaroBase& src);
	virtual ~CDavaroBase();
	// A deep copy of the same class (blocks are copied through it).
	virtual CDavaroBase* CloneDrawing() const { return new CDavaroBase(*this); }

	// ---- composition -------------------------------------------------
	// Moves every entity and block of src into this drawing; src is left
	// empty (its settings stay).  Entity pointers stay valid.
	CDavaroBase& operator<<(CDavaroBase& src);
	// Adds copies of the entities and blocks of src.
	CDavaroBase& operator+=(const CDavaroBase& src);
	// Settings only (scale, styles, text and dimension state, tables).
	void CopySettings(const CDavaroBase& src);

	// ---- entities ----------------------------------------------------
	const std::vector<std::unique_ptr<CDrawObject>>& GetEttList() const { return m_EttList; }
	long GetEttCount() const { return static_cast<long>(m_EttList.size()); }
	// Takes ownership and gives the entity the current layer, colour and line type.
	CDrawObject* AddObject(CDrawObject* pObj, BOOL bApplyStyle = TRUE);
	// Every entity of the kind (-1: all).
	std::vector<CDrawObject*> GetObjectList(long nKind) const;
	CDrawObject* GetLastObject() const { return m_pLastObject; }
	CDrawObject* GetSelObj() const { return m_pSelObj; }
	void SetSelObj(CDrawObject* p) { m_pSelObj = p; }
	// Deletes the entity when it belongs to this drawing.
	BOOL DeleteObject(CDrawObject* p);
	// bAll: every entity; otherwise only the marks drawn between FixEtt(TRUE) and FixEtt(FALSE).
	void ClearEtt(BOOL bAll, BOOL bBlocks = FALSE);
	void FixEtt(BOOL bOn) { m_bFixMode = bOn; }

	// ---- flags -------------------------------------------------------
	void SetFlag(long nBit, BOOL bOn)
	{
		const DWORD m = DWORD(1) << (static_cast<unsigned long>(nBit) % 32);
		m_dwFlag = bOn ? (m_dwFlag | m) : (m_dwFlag & ~m);
	}
	DWORD GetFlag(long nBit) const { return m_dwFlag & (DWORD(1) << (static_cast<unsigned long>(nBit) % 32)); }
	BOOL GetModifiedFlag() const { return (m_dwFlag & 2) ? 1 : 0; }
	void SetModifiedFlag(BOOL b) { SetFlag(1, b); }
	void SetModify(BOOL b) { SetModifiedFlag(b); }

	// ---- plain accessors ---------------------------------------------
	CDavaroBlockMap& GetBlockArray() { return m_BlockMap; }
	const CDavaroBlockMap& GetBlockArray() const { return m_BlockMap; }
	// The style tables; the changeable ones are this drawing's own.
	CDavaroLayerMap& GetLayerArray();
	const CDavaroLayerMap& GetLayerArray() const { return *m_pLayerMap; }
	CDavaroLTypeMap& GetLTypeArray();
	const CDavaroLTypeMap& GetLTypeArray() const { return *m_pLTypeMap; }
	CDavaroStyleMap& GetStyleArray();
	const CDavaroStyleMap& GetStyleArray() const { return *m_pStyleMap; }
	// TRUE when this drawing reads the very tables of dom (as a drawing made
	// from dom does until one of the two changes them).
	BOOL SharesTablesWith(const CDavaroBase& dom) const
	{
		return m_pLayerMap == dom.m_pLayerMap && m_pLTypeMap == dom.m_pLTypeMap && m_pStyleMap == dom.m_pStyleMap;
	}
	CWnd* GetCWnd() const { return m_pWnd; }
	void SetCWnd(CWnd* p) { m_pWnd = p; }
	long GetRGB() const { return m_nRGB; }
	long SetRGB(long rgb);
	long SetRGB(BYTE r, BYTE g, BYTE b) { return SetRGB(long(r) + 256 * long(g) + 65536 * long(b)); }
	long GetTextColor() const { return m_nTextColor; }
	void SetTextColor(long n) { m_nTextColor = n; }
	long GetCurGroupCode() const { return m_nGroupCode; }
	void SetCurGroupCode(long n) { m_nGroupCode = n; }
	long GetCurTexNo() const { return m_nTexNo; }
	BYTE GetLucid() const { return m_cLucid; }
	DWORD GetData(long) const { return m_dwData; }
	BOOL IsVisiable() const { return m_bVisible; }
	void SetVisiableBase(BOOL b) { m_bVisible = b; }
	void SetOnceExtRectChange(BOOL b) { m_bOnceExtChange = b; }
	double GetStartPointExtend() const { return m_dStartPointExtend; }
	void SetStartPointExtend(double d) { m_dStartPointExtend = d; }
	double GetLTScale() const { return m_dLTScale; }
	void SetLTScale(double d) { m_dLTScale = d; }
	CString GetXRefName() const { return m_sXRefName; }
	void SetXRefName(const CString& s) { m_sXRefName = s; }
	CString GetBlockName() const { return m_sBlockName; }
	void SetBlockName(const CString& s) { m_sBlockName = s; }
	CString GetKeyString() const { return GetBlockName(); }
	CCube& GetExtCube() { return m_ExtCube; }
	CCube GetExtCube() const { return m_ExtCube; }
	CDRect GetInitArea() const { return m_rtInitArea; }
	CDRect GetDrawArea() const { return m_rtDrawArea; }
	void SetDrawArea(const CDRect& r) { m_rtDrawArea = r; }
	CVector GetBlockBasePoint() const { return m_vBlockBase; }
	void SetBlockBasePoint(const CVector& v) { m_vBlockBase = v; }
	CVector GetBaseDrawPoint() const { return m_vBaseDraw; }
	void SetInitBasePoint() { m_vBaseDraw = CVector(0, 0, 0); }
	// The text state; its height is the paper height.
	TEXTSTYLE GetTextOut() const
	{
		TEXTSTYLE ts = m_TextStyle;
		ts.m_dHeight = m_dTextHeight;
		return ts;
	}
	TEXTSTYLE SetTextOut(const TEXTSTYLE& ts)
	{
		const TEXTSTYLE old = GetTextOut();
		m_TextStyle = ts;
		m_dTextHeight = ts.m_dHeight;
		return old;
	}

	// ---- dimension settings (paper units) -------------------------------
#define DAVARO_DIMSET(Name)                                     \
	double Get##Name() const { return m_d##Name; }              \
	void Set##Name(double d) { m_d##Name = d; }
	DAVARO_DIMSET(DimTxt)
	DAVARO_DIMSET(DimExo)
	DAVARO_DIMSET(DimExe)
	DAVARO_DIMSET(DimVLen)
	DAVARO_DIMSET(DimTvp)
	DAVARO_DIMSET(DimLevelDis)
	DAVARO_DIMSET(DimObq)
	DAVARO_DIMSET(ArrowHeadSize)
	DAVARO_DIMSET(TextSpace)
	DAVARO_DIMSET(DimLineSpace)
	DAVARO_DIMSET(MarkMaxLen)
#undef DAVARO_DIMSET
	double GetScaleDim() const { return m_dScaleDim; }
	// Returns the previous scale.
	double SetScaleDim(double d)
	{
		const double old = m_dScaleDim;
		m_dScaleDim = d;
		return old;
	}

	// ---- style state ---------------------------------------------------
	// Returns the previous colour; -1 = layer colour.
	long SetLineColor(long n)
	{
		const long old = m_nLineColor;
		m_nLineColor = n;
		return old;
	}
	long GetLineColor() const { return m_nLineColor; }
	void SetTextHeight(double dPaper) { m_dTextHeight = dPaper; }
	// bScale: in drawing units (paper height times the scale), else paper.
	double GetTextHeight(BOOL bScale = TRUE) const { return bScale ? m_dTextHeight * m_dScaleDim : m_dTextHeight; }
	// Drawing units (height times the scale) in every mode; an empty text is 0.
	double GetTextWidth(const CString& text, long nMode = 0) const;
	void SetTextAngle(double deg) { m_TextStyle.m_dAngle = deg; }
	double GetTextAngle() const { return m_TextStyle.m_dAngle; }
	void SetTextAlignHorz(long n) { m_TextStyle.m_nAlignHorz = n; }
	long GetTextAlignHorz() const { return m_TextStyle.m_nAlignHorz; }
	void SetTextAlignVert(long n) { m_TextStyle.m_nAlignVert = n; }
	long GetTextAlignVert() const { return m_TextStyle.m_nAlignVert; }
	void SetTextWidthFactor(double d) { m_TextStyle.m_dWidthFactor = d; }
	double GetTextWidthFactor() const { return m_TextStyle.m_dWidthFactor; }
	// Selects (creating it when new) the text style of that name.
	void SetFontStyle(const CString& sStyle);
	CString GetFontStyle() const { return m_TextStyle.m_sStyle; }
	void AddTextStyle(const CString& name, const CString& font, const CString& bigFont = CString());
	void SetPLineThick(double d) { m_dPLineThick = d; }
	double GetPLineThick() const { return m_dPLineThick; }
	CString GetsLayer() const { return m_sLayer; }
	void SetsLayer(const CString& s) { SetLayer(s); }
	CString GetLayerEx() const { return m_sLayer; }
	// Makes the layer current, adding it when new.
	void SetLayer(const CString& name, long nColor = 7, const CString& sLType = "CONTINUOUS");
	const CObLayer* GetLayer(const CString& name) const;
	// Makes the line type current (empty: by layer); a known name is added to the table.
	void SetLineType(const CString& name);
	CString GetCurLType() const { return m_sLineType; }
	void AddLineType(const CString& name, const CString& desc, const std::vector<double>& pattern);

	// ---- current point ---------------------------------------------------
	void MoveTo(const CDPoint& p)
	{
		m_vCur.x = p.x;
		m_vCur.y = p.y;
	}
	void MoveTo(double x, double y) { m_vCur = CVector(x, y, 0.0); }
	void MoveTo3d(const CVector& v) { m_vCur = v; }
	void MoveTo3d(double x, double y, double z) { m_vCur = CVector(x, y, z); }
	CVector GetCurPoint() const { return m_vCur; }

	// ---- primitives --------------------------------------------------------
	CObLine* LineTo(double x1, double y1, double x2, double y2, long nColor = -1);
	CObLine* LineTo(const CDPoint& p1, const CDPoint& p2, long nColor = -1) { return LineTo(p1.x, p1.y, p2.x, p2.y, nColor); }
	CObLine* LineTo(double x, double y, long nColor = -1);
	CObLine* LineTo(const CDPoint& p, long nColor = -1) { return LineTo(p.x, p.y, nColor); }
	CObLine* LineToEx(double dx, double dy, long nColor = -1);
	CObLine* LineToEx(const CDPoint& d, long nColor = -1) { return LineToEx(d.x, d.y, nColor); }
	void MoveToPiece(double x, double y) { MoveTo(x, y); }
	void MoveToPiece(const CDPoint& p) { MoveToPiece(p.x, p.y); }
	CObLine* LineToPiece(double x, double y, long nColor = -1) { return LineTo(x, y, nColor); }
	CObLine* LineToPiece(const CDPoint& p, long nColor = -1) { return LineToPiece(p.x, p.y, nColor); }
	CObLine* LineToPieceEx(double dx, double dy, long nColor = -1) { return LineToEx(dx, dy, nColor); }
	CObLine* LineToPieceEx(const CDPoint& d, long nColor = -1) { return LineToPieceEx(d.x, d.y, nColor); }
	CObLine* LineTo3d(double x, double y, double z, long nColor = -1);
	CObLine* LineTo3d(const CVector& v, long nColor = -1) { return LineTo3d(v.x, v.y, v.z, nColor); }
	CObPoint* Point(double x, double y);
	CObPoint* Point3d(double x, double y, double z);
	CObPoint* Point3d(const CVector& v) { return Point3d(v.x, v.y, v.z); }
	// Lines p1-x and p3-x where x is the crossing of the lines p1-p2 and p3-p4.
	BOOL LineAndLineToExtend(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
	BOOL LineAndLineToExtend(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
	{
		return LineAndLineToExtend(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
	}

	// Wide polyline (width SetPLineThick, drawing units).
	void PMoveTo(double x, double y);
	void PMoveTo(const CDPoint& p) { PMoveTo(p.x, p.y); }
	void PLineTo(double x, double y);
	void PLineTo(const CDPoint& p) { PLineTo(p.x, p.y); }
	CObPolyLine* PLineEnd(BOOL bClose = FALSE);
	// A polyline with its closing chosen at the start: nClose 1 makes the
	// next PLineEnd() close it back to its first vertex, 0 leaves it open
	// (unless PLineEnd is asked to close).  The last argument is not used.
	void PMoveTo(double x, double y, double z, long nClose, long nUnused);
	void PLineTo(double x, double y, double z) { PLineTo3d(x, y, z); }
	void PMoveTo3d(double x, double y, double z);
	void PMoveTo3d(const CVector& v) { PMoveTo3d(v.x, v.y, v.z); }
	void PLineTo3d(double x, double y, double z);
	void PLineTo3d(const CVector& v) { PLineTo3d(v.x, v.y, v.z); }
	CObPolyLine* Polyline(const CDPointArray& pts, BOOL bClose = FALSE);

	void Rectangle(double x1, double y1, double x2, double y2, long nColor = -1);
	void Rectangle(const CDPoint& p1, const CDPoint& p2, long nColor = -1) { Rectangle(p1.x, p1.y, p2.x, p2.y, nColor); }
	void Rectangle(const CDRect& r, long nColor = -1) { Rectangle(r.left, r.top, r.right, r.bottom, nColor); }
	// Four corners in outline order; a triangle repeats a corner.  Colour -1 = current.
	CObSolid* Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, long nColor = -1);
	CObSolid* Solid(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, long nColor = -1)
	{
		return Solid(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, nColor);
	}
	CObSolid* RectSolid(double x1, double y1, double x2, double y2, long nColor = -1)
	{
		return Solid(x1, y1, x2, y1, x2, y2, x1, y2, nColor);
	}
	CObSolid* RectSolid(const CDRect& r, long nColor = -1) { return RectSolid(r.left, r.top, r.right, r.bottom, nColor); }

	CObArc* Circle(double x, double y, double r, BOOL bFill = FALSE, double dThick = 0.0);
	CObArc* Circle(const CDPoint& c, double r, BOOL bFill = FALSE, double dThick = 0.0) { return Circle(c.x, c.y, r, bFill, dThick); }
	// Centre, radius, start and sweep in degrees (positive counter-clockwise).
	CObArc* Arc(double cx, double cy, double r, double dStt, double dSweep);
	CObArc* Arc(const CDPoint& c, double r, double dStt, double dSweep) { return Arc(c.x, c.y, r, dStt, dSweep); }
	// Through three points (start, a point on the arc, end); null when they are in line.
	CObArc* Arc(double x1, double y1, double x2, double y2, double x3, double y3);
	CObArc* Arc(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3) { return Arc(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y); }
	// Ellipse with radii rx (along dAngle degrees) and ry; an elliptic arc with start and sweep.
	CObArc* Ellipse(double cx, double cy, double rx, double ry, double dAngle = 0.0, double dStt = 0.0, double dSweep = 360.0);
	CObArc* Ellipse(const CDPoint& c, double rx, double ry, double dAngle = 0.0, double dStt = 0.0, double dSweep = 360.0)
	{
		return Ellipse(c.x, c.y, rx, ry, dAngle, dStt, dSweep);
	}
	CObBSpline* AddBSpline(const CDPointArray& ctrl, int nDegree = 3);

	// Text at the point with the current style; "%%d" is the degree sign.
	CObText* TextOutA(double x, double y, const CString& text);
	CObText* TextOutA(const CDPoint& p, const CString& text) { return TextOutA(p.x, p.y, text); }
	CObText* TextOut(double x, double y, const CString& text) { return TextOutA(x, y, text); }
	CObText* TextOut(const CDPoint& p, const CString& text) { return TextOutA(p.x, p.y, text); }
	CObText* TextOut3d(double x, double y, double z, const CString& text);
	CObText* TextOut3d(const CVector& v, const CString& text) { return TextOut3d(v.x, v.y, v.z, text); }
	// Lines separated by "\n"; dWidth 0 = no wrapping width.
	CObMText* MTextOut(double x, double y, const CString& text, double dWidth = 0.0);
	CObMText* MTextOut(const CDPoint& p, const CString& text, double dWidth = 0.0) { return MTextOut(p.x, p.y, text, dWidth); }
	CObAttdef* InsertAttDef(double x, double y, const CString& tag, const CString& value);
	CObAttdef* InsertAttDef(const CDPoint& p, const CString& tag, const CString& value) { return InsertAttDef(p.x, p.y, tag, value); }

	// Hatches.  Edges: 0, x1, y1, x2, y2 for a line; 1, cx, cy, r, start,
	// end (degrees), ccw for an arc.
	// A pattern scale of 0 or less means 1 (the pattern's own size).
	CObHatch* Hatch(const double* pEdges, int nCount, const CString& sPattern, double dScale);
	template <class TArray>
	CObHatch* Hatch(const TArray& edges, const CString& sPattern, double dScale)
	{
		std::vector<double> v(static_cast<size_t>(edges.GetSize()));
		for (size_t i = 0; i < v.size(); ++i)
			v[i] = edges[static_cast<int>(i)];
		return Hatch(v.data(), static_cast<int>(v.size()), sPattern, dScale);
	}
	CObHatch* HatchRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
	                    const CString& sPattern = "ANSI31", double dScale = 1.0);
	CObHatch* HatchRect(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4,
	                    const CString& sPattern = "ANSI31", double dScale = 1.0)
	{
		return HatchRect(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, sPattern, dScale);
	}
	CObHatch* HatchRect(const CDRect& r, const CString& sPattern = "ANSI31", double dScale = 1.0)
	{
		return HatchRect(r.left, r.top, r.right, r.top, r.right, r.bottom, r.left, r.bottom, sPattern, dScale);
	}
	CObHatch* HatchSolid(const double* pEdges, int nCount);
	template <class TArray>
	CObHatch* HatchSolid(const TArray& edges)
	{
		CObHatch* p = Hatch(edges, "SOLID", 1.0);
		return p;
	}
	CObHatch* HatchPolygon(const std::vector<CDPoint>& pts, const CString& sPattern, double dScale);

	// ---- blocks --------------------------------------------------------------
	// Takes ownership.  One definition per name: a block of the same name and
	// the same content replaces its twin; one of another content is renamed
	// to name + "_%d" (the smallest number free here), written into the
	// block, so callers insert under GetBlockName() read after the call.
	void AddBlockArr(CDavaroBase* pBlock);
	// Same entities in the same order (kind, style, extent, texts, block names).
	BOOL IsSameContent(const CDavaroBase& other) const;
	// name + "_%d" with the smallest number free here (and in pAlso).
	CString FreeBlockName(const CString& name, const CDavaroBase* pAlso) const;
	BOOL IsExistBlock(const CString& name) const;
	// The block of that name here or, for a block, in the drawings holding it.
	CDavaroBase* GetBlock(const CString& name) const;
	// Null when the block is not in the table.  Rotation in degrees.
	CObInsert* Insert(const CString& name, const CDPoint& pos, double dScale = 1.0, double dRotation = 0.0);
	CObInsert* Insert(const CString& name, double x, double y, double dScale = 1.0, double dRotation = 0.0)
	{
		return Insert(name, CDPoint(x, y), dScale, dRotation);
	}
	// Adds the block and the insert under the naming rule of AddBlockArr (a
	// twin of the same content is dropped); takes ownership of both.
	CObInsert* AddBlockAndInsert(CDavaroBase* pBlock, CObInsert* pInsert);

	// ---- extents --------------------------------------------------------------
	// Recomputes the extent box of the entities (arguments unused, kept for the callers).
	void SetCalcExtRect(void* = nullptr, void* = nullptr);
	// left = smallest x, top = smallest y, right = largest x, bottom = largest y.
	CDRect GetExtRect() const;
	double GetExtHeight() const { return m_ExtCube.m_v2.y - m_ExtCube.m_v1.y; }
	double GetExtWidth() const { return m_ExtCube.m_v2.x - m_ExtCube.m_v1.x; }
	CDavaroExtent CalcExtent() const;

	// ---- object snaps ----------------------------------------------------------
	// The snap point within dTol of p for the snap bits (0x01 end, 0x02 mid,
	// 0x04 centre, 0x08 perpendicular from pFrom, 0x10 near, 0x20 crossing,
	// 0x40 node); p itself when nothing snaps (*pHow 0).
	CDPoint FindSnapPoint(const CDPoint& p, double dTol, long nBits, const CDPoint* pFrom = nullptr, long* pHow = nullptr) const;

	// ---- view link ------------------------------------------------------------
	// Window ratio and offset of the view showing the drawing (pixels per unit).
	void SetViewRatio(double r, double ox, double oy)
	{
		m_dViewRatio = r;
		m_dViewOffX = ox;
		m_dViewOffY = oy;
	}
	double GetViewRatio() const { return m_dViewRatio; }
	CDPoint ClientToExt(double px, double py) const;
	CDPoint ExtToClient(double x, double y) const;

protected:
	CObText* MakeText(double x, double y, double z, const CString& text);
	void ApplyStyle(CDrawObject* p, BOOL bText) const;
	// Entity under construction of the paper-size group (symbols, marks).
	void BeginPaper(const CVector& vAnchor)
	{
		m_nPaperDepth++;
		if (m_nPaperDepth == 1)
			m_vPaperAnchor = vAnchor;
	}
	void EndPaper() { m_nPaperDepth--; }
	void InitTables();

	std::vector<std::unique_ptr<CDrawObject>> m_EttList;
	CDavaroBlockMap m_BlockMap;
	// The style tables.  A drawing that takes another's settings shares its
	// tables, and drawings made from one page share the page's, until one of
	// them changes its own: the change is made on a copy of its own first.
	std::shared_ptr<CDavaroLayerMap> m_pLayerMap;
	std::shared_ptr<CDavaroLTypeMap> m_pLTypeMap;
	std::shared_ptr<CDavaroStyleMap> m_pStyleMap;
	// The drawing whose block table holds this one (not owned).
	CDavaroBase* m_pBlockParent = nullptr;
	CDrawObject* m_pLastObject = nullptr;
	CDrawObject* m_pSelObj = nullptr;
	CWnd* m_pWnd = nullptr;

	DWORD m_dwFlag = 0;
	DWORD m_dwData = 0;
	long m_nRGB = -1;
	long m_nLineColor = -1;
	long m_nTextColor = -1;
	long m_nGroupCode = 0;
	long m_nTexNo = 0;
	BYTE m_cLucid = 0;
	BOOL m_bVisible = TRUE;
	BOOL m_bOnceExtChange = FALSE;
	BOOL m_bFixMode = FALSE;
	double m_dStartPointExtend = 0.0;
	double m_dLTScale = 1.0;
	CString m_sXRefName;
	CString m_sBlockName;
	CString m_sLayer = "0";
	CString m_sLineType;
	CCube m_ExtCube;
	CDRect m_rtInitArea;
	CDRect m_rtDrawArea;
	CVector m_vBlockBase;
	CVector m_vBaseDraw;
	CVector m_vCur;
	TEXTSTYLE m_TextStyle;
	double m_dTextHeight = 2.5;  // paper
	double m_dPLineThick = 0.0;
	std::vector<CVector> m_PLine;
	BOOL m_bPLineClose = FALSE;
	int m_nPaperDepth = 0;
	CVector m_vPaperAnchor;

	double m_dScaleDim = 1.0;
	double m_dDimTxt = 2.5;
	double m_dDimExo = 10.0;
	double m_dDimExe = 2.0;
	double m_dDimVLen = 0.0;
	double m_dDimTvp = 1.0;
	double m_dDimLevelDis = 8.0;
	double m_dDimObq = 0.0;
	double m_dArrowHeadSize = 2.5;
	double m_dTextSpace = 1.0;
	double m_dDimLineSpace = 1.0;
	double m_dMarkMaxLen = 0.0;

	double m_dViewRatio = 1.0;
	double m_dViewOffX = 0.0;
	double m_dViewOffY = 0.0;

private:
	// src's blocks, those whose name is held here by another content renamed
	// (with src's inserts), identical ones dropped; src's map keeps null slots.
	std::vector<std::unique_ptr<CDavaroBase>> TakeBlocksRenamed(CDavaroBase& src) const;
	// Copies of src's layers, line types and text styles; with bOnlyNew the
	// entries already here stay as they are.
	void CopyTables(const CDavaroBase& src, BOOL bOnlyNew);
	// Adds a line, in nColor when that is not negative; the pen moves to its end.
	CObLine* AddLine(CObLine* p, long nColor);
	// Adds an entity placed at vPos that keeps its paper size about that
	// point (inside a paper-size group it keeps the group's anchor).
	void AddAtPaperSize(CDrawObject* p, const CVector& vPos);
};
