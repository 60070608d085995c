#include "Davaro/DavaroBase.h"
#include "Davaro/DavaroTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "DavaroCrossings.h"

namespace
{
using DavaroCrossings::kPi;
using DavaroCrossings::kDeg;

std::string Key(const CString& s) { return std::string(static_cast<LPCTSTR>(s)); }
std::string UpperKey(const CString& s)
{
	std::string k = Key(s);
	for (char& c : k)
		if (c >= 'a' && c <= 'z')
			c = static_cast<char>(c - 'a' + 'A');
	return k;
}

// The arc's angles for a sweep of dSweep degrees from dStt (clockwise when
// negative): a full turn or more is the whole circle, any other sweep the
// counter-clockwise arc from its first end, its start within 0 .. 360.
void SetSweep(CObArc* p, double dStt, double dSweep)
{
	if (std::fabs(dSweep) >= 360.0)
	{
		p->m_bCircle = TRUE;
		p->m_dStt = 0.0;
		p->m_dEnd = 360.0;
		return;
	}
	double s = dSweep < 0 ? dStt + dSweep : dStt;
	s = std::fmod(s, 360.0);
	if (s < 0)
		s += 360.0;
	p->m_dStt = s;
	p->m_dEnd = std::fmod(s + std::fabs(dSweep), 360.0);
}

// The table held by p made its holder's own (a copy of its entries when
// another drawing reads it too) to be changed.
template <class Map>
Map& OwnTable(std::shared_ptr<Map>& p)
{
	using Entry = typename Map::mapped_type::element_type;
	if (p.use_count() != 1)
	{
		auto own = std::make_shared<Map>();
		if (p)
			for (const auto& kv : *p)
				own->emplace_hint(own->end(), kv.first, std::make_unique<Entry>(*kv.second));
		p = std::move(own);
	}
	return *p;
}

// Copies of the source table's entries; with bOnlyNew the ones here stay.
// A table that would become the source's entry for entry reads the
// source's own instead.
template <class Map>
void CopyTable(std::shared_ptr<Map>& to, const std::shared_ptr<Map>& from, BOOL bOnlyNew)
{
	using Entry = typename Map::mapped_type::element_type;
	if (to == from)
		return;
	// A drawing being copied has no tables yet: it takes the source's.
	if (to == nullptr || (!bOnlyNew && std::all_of(to->begin(), to->end(), [&](const auto& kv) { return from->count(kv.first) != 0; })))
	{
		to = from;
		return;
	}
	Map* pOwn = nullptr;
	for (const auto& kv : *from)
		if (!bOnlyNew || !to->count(kv.first))
		{
			if (pOwn == nullptr)
				pOwn = &OwnTable(to);
			(*pOwn)[kv.first].reset(new Entry(*kv.second));
		}
}

// The tables every new drawing starts with: layer "0", the solid line type
// and the standard text style.  Shared, so never changed in place.
struct DefaultTables
{
	std::shared_ptr<CDavaroLayerMap> pLayers = std::make_shared<CDavaroLayerMap>();
	std::shared_ptr<CDavaroLTypeMap> pLTypes = std::make_shared<CDavaroLTypeMap>();
	std::shared_ptr<CDavaroStyleMap> pStyles = std::make_shared<CDavaroStyleMap>();
	DefaultTables()
	{
		(*pLayers)["0"].reset(new CObLayer("0", 7, "CONTINUOUS"));
		(*pLTypes)["CONTINUOUS"].reset(new CObLType("CONTINUOUS", "Solid line", {}));
		(*pStyles)["STANDARD"].reset(new CObStyle("STANDARD", "romans.shx", "GHS.shx"));
	}
};

const DefaultTables& Defaults()
{
	static const DefaultTables t;
	return t;
}

void AppendPoints(std::vector<CVector>& to, const CDPointArray& pts)
{
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		to.emplace_back(pts[i].x, pts[i].y, 0.0);
}

void SetText(CObText* p, const CVector& pos, const CString& text, const TEXTSTYLE& style, double dHeight)
{
	p->m_sText = text;
	p->m_Pos = pos;
	p->m_Style = style;
	p->m_Style.m_dHeight = dHeight;
}
}

CDavaroBase::CDavaroBase() { InitTables(); }

CDavaroBase::CDavaroBase(const CDavaroBase& src) { *this = src; }

CDavaroBase& CDavaroBase::operator=(const CDavaroBase& src)
{
	if (this == &src)
		return *this;
	CopySettings(src);
	m_EttList.clear();
	m_BlockMap.clear();
	m_pLastObject = nullptr;
	m_pSelObj = nullptr;
	*this += src;
	m_sBlockName = src.m_sBlockName;
	m_vBlockBase = src.m_vBlockBase;
	m_ExtCube = src.m_ExtCube;
	m_dwFlag = src.m_dwFlag;
	return *this;
}

CDavaroBase::~CDavaroBase() {}

void CDavaroBase::InitTables()
{
	const DefaultTables& t = Defaults();
	m_pLayerMap = t.pLayers;
	m_pLTypeMap = t.pLTypes;
	m_pStyleMap = t.pStyles;
}

CDavaroLayerMap& CDavaroBase::GetLayerArray() { return OwnTable(m_pLayerMap); }
CDavaroLTypeMap& CDavaroBase::GetLTypeArray() { return OwnTable(m_pLTypeMap); }
CDavaroStyleMap& CDavaroBase::GetStyleArray() { return OwnTable(m_pStyleMap); }

void CDavaroBase::CopySettings(const CDavaroBase& s)
{
	// The tables take the source's entries; entries only here are kept.
	if (&s == this)
		return;
	CopyTables(s, FALSE);
	m_pWnd = s.m_pWnd;
	m_dwData = s.m_dwData;
	m_nRGB = s.m_nRGB;
	m_nLineColor = s.m_nLineColor;
	m_nTextColor = s.m_nTextColor;
	m_nGroupCode = s.m_nGroupCode;
	m_nTexNo = s.m_nTexNo;
	m_cLucid = s.m_cLucid;
	m_bVisible = s.m_bVisible;
	m_dStartPointExtend = s.m_dStartPointExtend;
	m_dLTScale = s.m_dLTScale;
	m_sXRefName = s.m_sXRefName;
	m_sLayer = s.m_sLayer;
	m_sLineType = s.m_sLineType;
	m_rtInitArea = s.m_rtInitArea;
	m_rtDrawArea = s.m_rtDrawArea;
	m_vBaseDraw = s.m_vBaseDraw;
	m_vCur = s.m_vCur;
	m_TextStyle = s.m_TextStyle;
	m_dTextHeight = s.m_dTextHeight;
	m_dPLineThick = s.m_dPLineThick;
	m_dScaleDim = s.m_dScaleDim;
	m_dDimTxt = s.m_dDimTxt;
	m_dDimExo = s.m_dDimExo;
	m_dDimExe = s.m_dDimExe;
	m_dDimVLen = s.m_dDimVLen;
	m_dDimTvp = s.m_dDimTvp;
	m_dDimLevelDis = s.m_dDimLevelDis;
	m_dDimObq = s.m_dDimObq;
	m_dArrowHeadSize = s.m_dArrowHeadSize;
	m_dTextSpace = s.m_dTextSpace;
	m_dDimLineSpace = s.m_dDimLineSpace;
	m_dMarkMaxLen = s.m_dMarkMaxLen;
	m_dViewRatio = s.m_dViewRatio;
	m_dViewOffX = s.m_dViewOffX;
	m_dViewOffY = s.m_dViewOffY;
}

void CDavaroBase::CopyTables(const CDavaroBase& src, BOOL bOnlyNew)
{
	CopyTable(m_pLayerMap, src.m_pLayerMap, bOnlyNew);
	CopyTable(m_pLTypeMap, src.m_pLTypeMap, bOnlyNew);
	CopyTable(m_pStyleMap, src.m_pStyleMap, bOnlyNew);
}

// ---------------------------------------------------------------- composition
namespace
{
// Room for n more entities.  A drawing is built by appending many small
// parts one after the other: growing to the exact size each time would move
// the whole list on every append, so the list at least doubles instead.
void GrowFor(std::vector<std::unique_ptr<CDrawObject>>& list, size_t n)
{
	const size_t need = list.size() + n;
	if (need > list.capacity())
		list.reserve(std::max(need, 2 * list.capacity()));
}
} // namespace

CDavaroBase& CDavaroBase::operator<<(CDavaroBase& src)
{
	if (&src == this)
		return *this;
	// One definition per name: an incoming block whose name is taken here by
	// another content is renamed (with its inserts) before the entities move.
	std::vector<std::unique_ptr<CDavaroBase>> blocks = TakeBlocksRenamed(src);
	GrowFor(m_EttList, src.m_EttList.size());
	for (auto& p : src.m_EttList)
		m_EttList.push_back(std::move(p));
	if (!src.m_EttList.empty())
		m_pLastObject = m_EttList.back().get();
	src.m_EttList.clear();
	src.m_pLastObject = nullptr;
	src.m_pSelObj = nullptr;
	for (auto& blk : blocks)
	{
		blk->m_pBlockParent = this;
		m_BlockMap[Key(blk->GetBlockName())] = std::move(blk);
	}
	src.m_BlockMap.clear();
	CopyTables(src, TRUE);
	SetModifiedFlag(TRUE);
	return *this;
}

CDavaroBase& CDavaroBase::operator+=(const CDavaroBase& src)
{
	if (&src == this)
	{
		const CDavaroBase copy(src);
		return *this += copy;
	}
	if (!src.m_BlockMap.empty())
	{
		// The copies' blocks go through the same naming rule as a move.
		CDavaroBase copy;
		for (const auto& p : src.m_EttList)
			copy.m_EttList.emplace_back(p->Clone());
		for (const auto& kv : src.m_BlockMap)
			copy.m_BlockMap[kv.first].reset(kv.second->CloneDrawing());
		copy.CopyTables(src, FALSE);
		return *this << copy;
	}
	GrowFor(m_EttList, src.m_EttList.size());
	for (const auto& p : src.m_EttList)
		m_EttList.emplace_back(p->Clone());
	if (!src.m_EttList.empty())
		m_pLastObject = m_EttList.back().get();
	CopyTables(src, TRUE);
	SetModifiedFlag(TRUE);
	return *this;
}

// ---------------------------------------------------------------- entities
void CDavaroBase::ApplyStyle(CDrawObject* p, BOOL bText) const
{
	p->m_sLayer = m_sLayer;
	p->m_sLineType = m_sLineType;
	p->m_nColor = (bText && m_nTextColor >= 0) ? m_nTextColor : m_nLineColor;
	p->m_nRGB = m_nRGB;
	p->m_dLTScale = m_dLTScale;
	p->m_nGroupCode = m_nGroupCode;
}

CDrawObject* CDavaroBase::AddObject(CDrawObject* p, BOOL bApplyStyle)
{
	if (!p)
		return nullptr;
	if (bApplyStyle)
		ApplyStyle(p, p->GetEttKind() == ETT_TEXT || p->GetEttKind() == ETT_MTEXT);
	if (m_nPaperDepth > 0)
		p->SetPaperSize(TRUE, m_vPaperAnchor);
	p->m_bFixMark = m_bFixMode;
	m_EttList.emplace_back(p);
	m_pLastObject = p;
	SetModifiedFlag(TRUE);
	return p;
}

std::vector<CDrawObject*> CDavaroBase::GetObjectList(long nKind) const
{
	std::vector<CDrawObject*> out;
	for (const auto& p : m_EttList)
		if (nKind < 0 || p->GetEttKind() == nKind)
			out.push_back(p.get());
	return out;
}

BOOL CDavaroBase::DeleteObject(CDrawObject* p)
{
	for (auto it = m_EttList.begin(); it != m_EttList.end(); ++it)
		if (it->get() == p)
		{
			if (m_pLastObject == p)
				m_pLastObject = nullptr;
			if (m_pSelObj == p)
				m_pSelObj = nullptr;
			m_EttList.erase(it);
			return TRUE;
		}
	return FALSE;
}

void CDavaroBase::ClearEtt(BOOL bAll, BOOL bBlocks)
{
	if (bAll)
		m_EttList.clear();
	else
		m_EttList.erase(std::remove_if(m_EttList.begin(), m_EttList.end(), [](const auto& p) { return p->m_bFixMark; }),
		                m_EttList.end());
	if (bBlocks)
		m_BlockMap.clear();
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
}

long CDavaroBase::SetRGB(long rgb)
{
	const long old = m_nRGB;
	m_nRGB = rgb;
	return old;
}

double CDavaroBase::GetTextWidth(const CString& text, long nMode) const
{
	(void)nMode;  // every mode measures in drawing units
	const double h = m_dTextHeight * m_dScaleDim;
	return h * m_TextStyle.m_dWidthFactor * Davaro::TextAdvance(text);
}

void CDavaroBase::SetFontStyle(const CString& sStyle)
{
	if (sStyle.IsEmpty())
		return;
	if (!m_pStyleMap->count(Key(sStyle)))
		AddTextStyle(sStyle, sStyle.Find('.') >= 0 ? sStyle : CString("romans.shx"), "GHS.shx");
	m_TextStyle.m_sStyle = sStyle;
}

void CDavaroBase::AddTextStyle(const CString& name, const CString& font, const CString& bigFont)
{
	OwnTable(m_pStyleMap)[Key(name)].reset(new CObStyle(name, font, bigFont));
}

void CDavaroBase::SetLayer(const CString& name, long nColor, const CString& sLType)
{
	const CString n = name.IsEmpty() ? CString("0") : name;
	std::string k = Key(n);
	if (!m_pLayerMap->count(k))
	{
		OwnTable(m_pLayerMap)[std::move(k)].reset(new CObLayer(n, nColor, sLType.IsEmpty() ? CString("CONTINUOUS") : sLType));
		if (!sLType.IsEmpty())
		{
			// Known line types enter the table; the current one stays.
			const CString keep = m_sLineType;
			SetLineType(sLType);
			m_sLineType = keep;
		}
	}
	m_sLayer = n;
}

const CObLayer* CDavaroBase::GetLayer(const CString& name) const
{
	auto it = m_pLayerMap->find(Key(name));
	return it == m_pLayerMap->end() ? nullptr : it->second.get();
}

void CDavaroBase::AddLineType(const CString& name, const CString& desc, const std::vector<double>& pattern)
{
	OwnTable(m_pLTypeMap)[UpperKey(name)].reset(new CObLType(name, desc, pattern));
}

void CDavaroBase::SetLineType(const CString& name)
{
	if (name.IsEmpty())
	{
		m_sLineType = CString();
		return;
	}
	const std::string k = UpperKey(name);
	if (k == "BYLAYER")
	{
		m_sLineType = CString();
		return;
	}
	if (auto it = m_pLTypeMap->find(k); it != m_pLTypeMap->end())
	{
		m_sLineType = it->second->m_sName;
		return;
	}
	{
		// The standard line types of the drawings, in paper millimetres.
		if (k == "CENTER")
			AddLineType("CENTER", "Center ____ _ ____ _", {12.7, -2.54, 2.54, -2.54});
		else if (k == "HIDDEN")
			AddLineType("HIDDEN", "Hidden __ __ __", {3.175, -1.5875});
		else if (k == "DASHED")
			AddLineType("DASHED", "Dashed __ __ __", {6.35, -3.175});
		else if (k == "PHANTOM")
			AddLineType("PHANTOM", "Phantom ____ _ _ ____", {12.7, -2.54, 2.54, -2.54, 2.54, -2.54});
		else if (k == "DOT")
			AddLineType("DOT", "Dot . . . .", {0.0, -3.175});
		else if (k == "DASHDOT")
			AddLineType("DASHDOT", "Dash dot __ . __ .", {6.35, -3.175, 0.0, -3.175});
		else if (k == "CONTINUOUS")
			AddLineType("CONTINUOUS", "Solid line", {});
		else
			AddLineType(name, name, {});
	}
	m_sLineType = m_pLTypeMap->at(k)->m_sName;
}

// ---------------------------------------------------------------- primitives
CObLine* CDavaroBase::AddLine(CObLine* p, long nColor)
{
	AddObject(p);
	if (nColor >= 0)
		p->m_nColor = nColor;
	m_vCur = p->m_EndPoint;
	return p;
}

CObLine* CDavaroBase::LineTo(double x1, double y1, double x2, double y2, long nColor)
{
	return AddLine(new CObLine(CVector(x1, y1, m_vCur.z), CVector(x2, y2, m_vCur.z)), nColor);
}

CObLine* CDavaroBase::LineTo(double x, double y, long nColor)
{
	return LineTo(m_vCur.x, m_vCur.y, x, y, nColor);
}

CObLine* CDavaroBase::LineToEx(double dx, double dy, long nColor)
{
	return LineTo(m_vCur.x + dx, m_vCur.y + dy, nColor);
}

CObLine* CDavaroBase::LineTo3d(double x, double y, double z, long nColor)
{
	return AddLine(new CObLine(m_vCur, CVector(x, y, z)), nColor);
}

CObPoint* CDavaroBase::Point(double x, double y) { return Point3d(x, y, 0.0); }

CObPoint* CDavaroBase::Point3d(double x, double y, double z)
{
	CObPoint* p = new CObPoint;
	p->m_Pos = CVector(x, y, z);
	AddObject(p);
	return p;
}

BOOL CDavaroBase::LineAndLineToExtend(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
	const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
	const double den = dx1 * dy2 - dy1 * dx2;
	if (den == 0.0)
		return FALSE;
	const double t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / den;
	const double xx = x1 + dx1 * t, yy = y1 + dy1 * t;
	LineTo(x1, y1, xx, yy);
	LineTo(x3, y3, xx, yy);
	return TRUE;
}

void CDavaroBase::PMoveTo(double x, double y) { PMoveTo3d(x, y, 0.0); }
void CDavaroBase::PLineTo(double x, double y) { PLineTo3d(x, y, 0.0); }

void CDavaroBase::PMoveTo(double x, double y, double z, long nClose, long nUnused)
{
	(void)nUnused;
	PMoveTo3d(x, y, z);
	m_bPLineClose = nClose == 1;
}

void CDavaroBase::PMoveTo3d(double x, double y, double z)
{
	m_bPLineClose = FALSE;
	m_PLine.clear();
	m_PLine.emplace_back(x, y, z);
}

void CDavaroBase::PLineTo3d(double x, double y, double z)
{
	if (m_PLine.empty())
		m_PLine.push_back(m_vCur);
	m_PLine.emplace_back(x, y, z);
	m_vCur = m_PLine.back();
}

// A polyline of the drawing's polyline width, its points still to come.
static CObPolyLine* NewPolyline(double dWidth, BOOL bClosed)
{
	CObPolyLine* p = new CObPolyLine;
	p->m_dWidth = dWidth;
	p->m_bClosed = bClosed;
	return p;
}

CObPolyLine* CDavaroBase::PLineEnd(BOOL bClose)
{
	bClose = bClose || m_bPLineClose;
	m_bPLineClose = FALSE;
	if (m_PLine.size() < 2)
	{
		m_PLine.clear();
		return nullptr;
	}
	CObPolyLine* p = NewPolyline(m_dPLineThick, bClose);
	p->m_Points.swap(m_PLine);
	AddObject(p);
	return p;
}

CObPolyLine* CDavaroBase::Polyline(const CDPointArray& pts, BOOL bClose)
{
	if (pts.GetSize() < 2)
		return nullptr;
	CObPolyLine* p = NewPolyline(m_dPLineThick, bClose);
	AppendPoints(p->m_Points, pts);
	AddObject(p);
	return p;
}

void CDavaroBase::Rectangle(double x1, double y1, double x2, double y2, long nColor)
{
	LineTo(x1, y1, x2, y1, nColor);
	LineTo(x2, y1, x2, y2, nColor);
	LineTo(x2, y2, x1, y2, nColor);
	LineTo(x1, y2, x1, y1, nColor);
}

CObSolid* CDavaroBase::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, long nColor)
{
	CObSolid* p = new CObSolid;
	p->m_P[0] = CVector(x1, y1, 0);
	p->m_P[1] = CVector(x2, y2, 0);
	p->m_P[2] = CVector(x3, y3, 0);
	p->m_P[3] = CVector(x4, y4, 0);
	AddObject(p);
	if (nColor >= 0)
		p->m_nColor = nColor;
	return p;
}

CObArc* CDavaroBase::Circle(double x, double y, double r, BOOL bFill, double)
{
	CObArc* p = new CObArc;
	p->m_Center = CVector(x, y, 0);
	p->m_dRadius = std::fabs(r);
	p->m_bCircle = TRUE;
	p->m_bFill = bFill;
	AddObject(p);
	return p;
}

CObArc* CDavaroBase::Arc(double cx, double cy, double r, double dStt, double dSweep)
{
	CObArc* p = new CObArc;
	p->m_Center = CVector(cx, cy, 0);
	p->m_dRadius = std::fabs(r);
	SetSweep(p, dStt, dSweep);
	AddObject(p);
	return p;
}

CObArc* CDavaroBase::Arc(double x1, double y1, double x2, double y2, double x3, double y3)
{
	const double d = 2.0 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
	if (d == 0.0)
		return nullptr;
	const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
	const double cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
	const double cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
	const double r = std::hypot(x1 - cx, y1 - cy);
	auto ang = [&](double x, double y) {
		double a = std::atan2(y - cy, x - cx) / kDeg;
		return a < 0 ? a + 360.0 : a;
	};
	const double a1 = ang(x1, y1), a2 = ang(x2, y2), a3 = ang(x3, y3);
	auto ccw = [](double from, double to) {
		double s = std::fmod(to - from, 360.0);
		return s < 0 ? s + 360.0 : s;
	};
	// Counter-clockwise from p1 when p2 lies on that way to p3.
	if (ccw(a1, a2) <= ccw(a1, a3))
		return Arc(cx, cy, r, a1, ccw(a1, a3));
	return Arc(cx, cy, r, a3, ccw(a3, a1));
}

CObArc* CDavaroBase::Ellipse(double cx, double cy, double rx, double ry, double dAngle, double dStt, double dSweep)
{
	CObArc* p = new CObArc;
	p->m_Center = CVector(cx, cy, 0);
	double a = std::fabs(rx), b = std::fabs(ry), ang = dAngle;
	double s = dStt;
	if (b > a)
	{
		// The major axis is the longer one: turn by 90 degrees.
		std::swap(a, b);
		ang += 90.0;
		s -= 90.0;
	}
	p->m_dRadius = a;
	p->m_dRatio = a == 0.0 ? 1.0 : b / a;
	p->m_dMajorAngle = std::fmod(ang, 360.0);
	SetSweep(p, s, dSweep);
	AddObject(p);
	return p;
}

CObBSpline* CDavaroBase::AddBSpline(const CDPointArray& ctrl, int nDegree)
{
	if (ctrl.GetSize() < 2)
		return nullptr;
	CObBSpline* p = new CObBSpline;
	AppendPoints(p->m_Control, ctrl);
	p->m_nDegree = std::max(1, std::min(nDegree, static_cast<int>(ctrl.GetSize()) - 1));
	AddObject(p);
	return p;
}

CObText* CDavaroBase::MakeText(double x, double y, double z, const CString& text)
{
	CObText* p = new CObText;
	SetText(p, CVector(x, y, z), text, m_TextStyle, GetTextHeight(TRUE));
	return p;
}

CObText* CDavaroBase::TextOutA(double x, double y, const CString& text) { return TextOut3d(x, y, 0.0, text); }

void CDavaroBase::AddAtPaperSize(CDrawObject* p, const CVector& vPos)
{
	AddObject(p);
	if (m_nPaperDepth == 0)
		p->SetPaperSize(TRUE, vPos);
}

CObText* CDavaroBase::TextOut3d(double x, double y, double z, const CString& text)
{
	CObText* p = MakeText(x, y, z, text);
	AddAtPaperSize(p, p->m_Pos);
	return p;
}

CObMText* CDavaroBase::MTextOut(double x, double y, const CString& text, double dWidth)
{
	CObMText* p = new CObMText;
	SetText(p, CVector(x, y, 0.0), text, m_TextStyle, GetTextHeight(TRUE));
	p->m_sText.Replace("\\P", "\n");
	p->m_dWidth = dWidth;
	AddAtPaperSize(p, p->m_Pos);
	return p;
}

CObAttdef* CDavaroBase::InsertAttDef(double x, double y, const CString& tag, const CString& value)
{
	CObAttdef* p = new CObAttdef;
	p->m_sTag = tag;
	p->m_sValue = value;
	p->m_Pos = p->m_Pos2 = CVector(x, y, 0.0);
	p->m_Style = m_TextStyle;
	p->m_dHeight = GetTextHeight(TRUE);
	p->m_Style.m_dHeight = p->m_dHeight;
	AddAtPaperSize(p, p->m_Pos);
	return p;
}

// ---------------------------------------------------------------- hatches
CObHatch* CDavaroBase::Hatch(const double* e, int n, const CString& sPattern, double dScale)
{
	std::vector<DAVARO_HATCHEDGE> loop;
	int i = 0;
	while (i < n)
	{
		const int type = static_cast<int>(e[i]);
		DAVARO_HATCHEDGE edge;
		if (type == 0 && i + 5 <= n)
		{
			edge.nType = 0;
			edge.p1 = CDPoint(e[i + 1], e[i + 2]);
			edge.p2 = CDPoint(e[i + 3], e[i + 4]);
			i += 5;
		}
		else if (type == 1 && i + 7 <= n)
		{
			edge.nType = 1;
			edge.c = CDPoint(e[i + 1], e[i + 2]);
			edge.r = e[i + 3];
			edge.a1 = e[i + 4];
			edge.a2 = e[i + 5];
			edge.bCCW = e[i + 6] != 0.0;
			i += 7;
		}
		else
			break;  // a damaged list ends the boundary
		loop.push_back(edge);
	}
	if (loop.empty())
		return nullptr;
	CObHatch* p = new CObHatch;
	p->m_Loops.push_back(std::move(loop));
	p->m_sPattern = sPattern;
	// A scale of 0 or less would write a pattern of no spacing that no CAD
	// program can draw: it means the pattern's own size.
	p->m_dScale = dScale > 0.0 ? dScale : 1.0;
	p->m_bSolid = UpperKey(sPattern) == "SOLID";
	AddObject(p);
	return p;
}

CObHatch* CDavaroBase::HatchSolid(const double* pEdges, int nCount) { return Hatch(pEdges, nCount, "SOLID", 1.0); }

CObHatch* CDavaroBase::HatchRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                 const CString& sPattern, double dScale)
{
	return HatchPolygon({CDPoint(x1, y1), CDPoint(x2, y2), CDPoint(x3, y3), CDPoint(x4, y4)}, sPattern, dScale);
}

CObHatch* CDavaroBase::HatchPolygon(const std::vector<CDPoint>& pts, const CString& sPattern, double dScale)
{
	if (pts.size() < 3)
		return nullptr;
	std::vector<double> e;
	for (size_t i = 0; i < pts.size(); ++i)
	{
		const CDPoint& a = pts[i];
		const CDPoint& b = pts[(i + 1) % pts.size()];
		e.insert(e.end(), {0.0, a.x, a.y, b.x, b.y});
	}
	return Hatch(e.data(), static_cast<int>(e.size()), sPattern, dScale);
}

// ---------------------------------------------------------------- blocks
void CDavaroBase::AddBlockArr(CDavaroBase* pBlock)
{
	if (!pBlock)
		return;
	auto it = m_BlockMap.find(Key(pBlock->GetBlockName()));
	if (it != m_BlockMap.end() && it->second.get() != pBlock && !it->second->IsSameContent(*pBlock))
		pBlock->SetBlockName(FreeBlockName(pBlock->GetBlockName(), nullptr));
	// A twin of the same content is replaced: the caller inserts the block it handed over.
	pBlock->m_pBlockParent = this;
	auto& slot = m_BlockMap[Key(pBlock->GetBlockName())];
	if (slot.get() != pBlock)
		slot.reset(pBlock);
}

CString CDavaroBase::FreeBlockName(const CString& name, const CDavaroBase* pAlso) const
{
	for (long i = 1;; ++i)
	{
		CString s;
		s.Format("%s_%ld", static_cast<LPCTSTR>(name), i);
		if (!IsExistBlock(s) && !(pAlso && pAlso->IsExistBlock(s)))
			return s;
	}
}

namespace
{
// What an entity draws, as text: kind, style, extent, and its text or block name.
std::string EntitySignature(const CDrawObject* p, const CDavaroBase* pOwner)
{
	CDavaroExtent e;
	p->AddExtent(e, pOwner);
	const CVector r = p->GetRefPoint(pOwner);
	char b[512];
	std::snprintf(b, sizeof b, "%ld|%s|%s|%ld|%ld|%.6f,%.6f,%.6f,%.6f|%.6f,%.6f|", p->GetEttKind(),
	              static_cast<LPCTSTR>(p->m_sLayer), static_cast<LPCTSTR>(p->m_sLineType), p->m_nColor, p->m_nRGB, e.x1, e.y1,
	              e.x2, e.y2, r.x, r.y);
	std::string s(b);
	if (auto* t = dynamic_cast<const CObText*>(p))
		s += static_cast<LPCTSTR>(t->m_sText);
	else if (auto* a = dynamic_cast<const CObAttdef*>(p))
		s += static_cast<LPCTSTR>(a->m_sValue);
	else if (auto* i = dynamic_cast<const CObInsert*>(p))
	{
		s += static_cast<LPCTSTR>(i->m_sBlockName);
		std::snprintf(b, sizeof b, "|%.6f|%.6f,%.6f", i->m_dRotation, i->m_dScaleX, i->m_dScaleY);
		s += b;
	}
	return s;
}

void RenameInserts(std::vector<std::unique_ptr<CDrawObject>>& list, const CString& from, const CString& to)
{
	for (auto& p : list)
		if (p->GetEttKind() == ETT_INSERT)
		{
			auto* i = static_cast<CObInsert*>(p.get());
			if (i->m_sBlockName == from)
				i->m_sBlockName = to;
		}
}
}  // namespace

BOOL CDavaroBase::IsSameContent(const CDavaroBase& other) const
{
	if (m_EttList.size() != other.m_EttList.size())
		return FALSE;
	for (size_t i = 0; i < m_EttList.size(); ++i)
		if (EntitySignature(m_EttList[i].get(), this) != EntitySignature(other.m_EttList[i].get(), &other))
			return FALSE;
	return TRUE;
}

std::vector<std::unique_ptr<CDavaroBase>> CDavaroBase::TakeBlocksRenamed(CDavaroBase& src) const
{
	std::vector<std::unique_ptr<CDavaroBase>> out;
	for (auto& kv : src.m_BlockMap)
	{
		if (!kv.second)
			continue;
		auto here = m_BlockMap.find(kv.first);
		if (here == m_BlockMap.end())
		{
			out.push_back(std::move(kv.second));
			continue;
		}
		if (here->second->IsSameContent(*kv.second))
			continue;  // merged into the definition already here
		const CString from = kv.second->GetBlockName();
		const CString to = FreeBlockName(from, &src);
		RenameInserts(src.m_EttList, from, to);
		for (auto& other : src.m_BlockMap)
			if (other.second)
				RenameInserts(other.second->m_EttList, from, to);
		for (auto& taken : out)
			RenameInserts(taken->m_EttList, from, to);
		kv.second->SetBlockName(to);
		out.push_back(std::move(kv.second));
	}
	return out;
}

BOOL CDavaroBase::IsExistBlock(const CString& name) const { return m_BlockMap.count(Key(name)) ? TRUE : FALSE; }

CDavaroBase* CDavaroBase::GetBlock(const CString& name) const
{
	const std::string k = Key(name);
	for (const CDavaroBase* d = this; d; d = d->m_pBlockParent)
	{
		auto it = d->m_BlockMap.find(k);
		if (it != d->m_BlockMap.end())
			return it->second.get();
	}
	return nullptr;
}

CObInsert* CDavaroBase::Insert(const CString& name, const CDPoint& pos, double dScale, double dRotation)
{
	if (!IsExistBlock(name))
		return nullptr;
	CObInsert* p = new CObInsert;
	p->m_sBlockName = name;
	p->m_Pos = CVector(pos.x, pos.y, 0.0);
	p->m_dScaleX = p->m_dScaleY = p->m_dScaleZ = dScale;
	p->m_dRotation = dRotation;
	AddAtPaperSize(p, p->m_Pos);
	return p;
}

CObInsert* CDavaroBase::AddBlockAndInsert(CDavaroBase* pBlock, CObInsert* pInsert)
{
	if (pBlock)
	{
		const CString name = pBlock->GetBlockName();
		const CDavaroBase* pHere = IsExistBlock(name) ? m_BlockMap.find(Key(name))->second.get() : nullptr;
		if (pHere && pHere->IsSameContent(*pBlock))
			delete pBlock;
		else
		{
			AddBlockArr(pBlock);
			if (pInsert && pInsert->m_sBlockName == name)
				pInsert->m_sBlockName = pBlock->GetBlockName();
		}
	}
	if (!pInsert)
		return nullptr;
	AddObject(pInsert, FALSE);
	if (!pInsert->IsPaperSize())
		pInsert->SetPaperSize(TRUE, pInsert->m_Pos);
	return pInsert;
}

// ---------------------------------------------------------------- extents
CDavaroExtent CDavaroBase::CalcExtent() const
{
	CDavaroExtent e;
	for (const auto& p : m_EttList)
		p->AddExtent(e, this);
	return e;
}

void CDavaroBase::SetCalcExtRect(void*, void*)
{
	const CDavaroExtent e = CalcExtent();
	if (e.bEmpty)
		m_ExtCube = CCube();
	else
		m_ExtCube = CCube(CVector(e.x1, e.y1, e.z1), CVector(e.x2, e.y2, e.z2));
}

CDRect CDavaroBase::GetExtRect() const
{
	return CDRect(m_ExtCube.m_v1.x, m_ExtCube.m_v1.y, m_ExtCube.m_v2.x, m_ExtCube.m_v2.y);
}

CDPoint CDavaroBase::ClientToExt(double px, double py) const
{
	const CDRect& a = m_rtDrawArea;
	return CDPoint((px - a.left) / m_dViewRatio - m_dViewOffX, (a.bottom - py) / m_dViewRatio - m_dViewOffY);
}

CDPoint CDavaroBase::ExtToClient(double x, double y) const
{
	const CDRect& a = m_rtDrawArea;
	const double px = m_dViewRatio * (x + m_dViewOffX) + a.left;
	const double py = a.top + ((a.bottom - a.top) - m_dViewRatio * (y + m_dViewOffY));
	return CDPoint(std::trunc(px), std::trunc(py));
}

// ---------------------------------------------------------------- object snaps
namespace
{
CDPoint NearestOnSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
	const CDPoint d = b - a;
	const double l2 = d.Dot(d);
	if (l2 == 0.0)
		return a;
	const double t = std::clamp((p - a).Dot(d) / l2, 0.0, 1.0);
	return a + d * t;
}
double Dist(const CDPoint& a, const CDPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}

CDPoint CDavaroBase::FindSnapPoint(const CDPoint& p, double tol, long bits, const CDPoint* pFrom, long* pHow) const
{
	if (pHow)
		*pHow = 0;
	if (!bits)
		return p;
	double best = tol;
	CDPoint found = p;
	long how = 0;
	auto offer = [&](const CDPoint& q, long bit) {
		const double d = Dist(p, q);
		if (d <= best)
		{
			best = d;
			found = q;
			how = bit;
		}
	};
	std::vector<std::pair<CDPoint, CDPoint>> near;
	for (const auto& e : m_EttList)
	{
		switch (e->GetEttKind())
		{
		case ETT_LINE:
		{
			const CObLine* l = static_cast<const CObLine*>(e.get());
			const CDPoint a(l->m_SttPoint.x, l->m_SttPoint.y), b(l->m_EndPoint.x, l->m_EndPoint.y);
			if (bits & 0x01)
			{
				offer(a, 0x01);
				offer(b, 0x01);
			}
			if (bits & 0x02)
				offer((a + b) * 0.5, 0x02);
			if (Dist(NearestOnSegment(p, a, b), p) <= tol)
			{
				near.emplace_back(a, b);
				if ((bits & 0x08) && pFrom)
					offer(NearestOnSegment(*pFrom, a, b), 0x08);
			}
			break;
		}
		case ETT_POLYLINE:
		{
			const CObPolyLine* l = static_cast<const CObPolyLine*>(e.get());
			for (size_t i = 0; i < l->m_Points.size(); ++i)
			{
				const CDPoint a(l->m_Points[i].x, l->m_Points[i].y);
				if (bits & 0x01)
					offer(a, 0x01);
				if (i + 1 < l->m_Points.size())
				{
					const CDPoint b(l->m_Points[i + 1].x, l->m_Points[i + 1].y);
					if (bits & 0x02)
						offer((a + b) * 0.5, 0x02);
					if (Dist(NearestOnSegment(p, a, b), p) <= tol)
						near.emplace_back(a, b);
				}
			}
			break;
		}
		case ETT_ARC:
		{
			const CObArc* a = static_cast<const CObArc*>(e.get());
			if (bits & 0x04)
				offer(CDPoint(a->m_Center.x, a->m_Center.y), 0x04);
			if ((bits & 0x01) && !a->IsCircle())
			{
				offer(a->PointAt(a->m_dStt), 0x01);
				offer(a->PointAt(a->m_dStt + a->GetSweep()), 0x01);
			}
			break;
		}
		case ETT_POINT:
			if (bits & 0x40)
			{
				const CVector& v = static_cast<const CObPoint*>(e.get())->m_Pos;
				offer(CDPoint(v.x, v.y), 0x40);
			}
			break;
		default: break;
		}
	}
	if (bits & 0x20)
		for (size_t i = 0; i < near.size(); ++i)
			for (size_t j = i + 1; j < near.size(); ++j)
			{
				const CDPoint r = near[i].second - near[i].first, s = near[j].second - near[j].first;
				const double den = r.Cross(s);
				if (den == 0.0)
					continue;
				const double t = (near[j].first - near[i].first).Cross(s) / den;
				offer(near[i].first + r * t, 0x20);
			}
	if (how == 0 && (bits & 0x10) && !near.empty())
	{
		double bn = 1e300;
		for (const auto& sg : near)
		{
			const CDPoint n = NearestOnSegment(p, sg.first, sg.second);
			if (Dist(n, p) < bn)
			{
				bn = Dist(n, p);
				found = n;
			}
		}
		how = 0x10;
	}
	if (pHow)
		*pHow = how;
	return found;
}
