// DXF input: layers, line types, text styles, blocks with their attribute
// definitions, and the model-space entities.  Both our formats are read:
// UTF-8 (AutoCAD 2007 and later) and the 2000 format's \U+XXXX escapes.
// Counts stored in the file are never trusted: lists end where their
// entries end.
#include "Davaro/Davaro.h"
#include "Davaro/DavaroTextMetrics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "DavaroCrossings.h"

namespace
{
using DavaroCrossings::kPi;

// One group of the file: a code line and the value line after it. The value stays raw text,
// because only the code and the entity type tell whether D, L or S has to convert it.
struct DXFTAG
{
	int code = 0;
	std::string value;
};

// Works on code points rather than bytes, so the input must already be UTF-8; S sees to that
// before calling. A text holding neither escape comes back unchanged without being decoded. For
// example "45\U+00B0" becomes 45 followed by the degree sign, and "\P" becomes a line break.
std::string DecodeEscapes(const std::string& s)
{
	if (s.find("\\U+") == std::string::npos && s.find("\\P") == std::string::npos)
		return s;
	std::u32string out;
	const std::u32string in = Davaro::DecodeUtf8(s.c_str());
	for (size_t i = 0; i < in.size(); ++i)
	{
		// The last of the four hex digits sits at i + 6, so that index must exist before the
		// digits are read.
		if (in[i] == '\\' && i + 6 < in.size() + 0 && in[i + 1] == 'U' && in[i + 2] == '+')
		{
			char32_t v = 0;
			bool ok = true;
			for (int k = 0; k < 4; ++k)
			{
				const char32_t c = in[i + 3 + k];
				v <<= 4;
				if (c >= '0' && c <= '9') v |= c - '0';
				else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
				else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
				else { ok = false; break; }
			}
			// A bad digit leaves ok false, and the backslash is then copied like any other
			// character. On success the jump of 6 and the loop's own ++i together pass the seven
			// characters of the escape.
			if (ok)
			{
				out.push_back(v);
				i += 6;
				continue;
			}
		}
		if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == 'P')
		{
			out.push_back('\n');
			++i;
			continue;
		}
		out.push_back(in[i]);
	}
	return Davaro::EncodeUtf8(out);
}

// Walks the flat tag list with one shared cursor, m_i, which only moves forward. The section
// readers stop on the closing ENDSEC without consuming it, and Read steps over it. Structural
// faults set m_sError and end reading at once, while damaged integers collect in m_sDamage until
// the section handler returns.
class CDxfReader
{
public:
	explicit CDxfReader(std::vector<DXFTAG>&& tags) : m_Tags(std::move(tags)) {}
	bool Read(CDavaro& dom, CStringArray* pNames);
	CString m_sError;
	// The first integer value found damaged; reading goes on to the end of
	// the section, and the file is then refused with it.
	CString m_sDamage;

private:
	bool AtEnd() const { return m_i >= m_Tags.size(); }
	// Valid only while AtEnd() is false; Is() makes that check itself, other callers must do it
	// first.
	const DXFTAG& Cur() const { return m_Tags[m_i]; }
	bool Is(int code, const char* v) const { return !AtEnd() && Cur().code == code && Cur().value == v; }
	// Tags of the current object up to the next code 0.
	std::vector<DXFTAG> Group()
	{
		// The cursor must stand on the object's code 0 tag, which is skipped and not returned.
		// Afterwards it stands on the next code 0 or at the end, so callers loop on without
		// stepping again.
		std::vector<DXFTAG> g;
		++m_i;
		while (!AtEnd() && Cur().code != 0)
			g.push_back(m_Tags[m_i++]);
		return g;
	}
	void ReadTables(CDavaro& dom);
	void ReadBlocks(CDavaro& dom, CStringArray* pNames);
	// Reads entities until ENDSEC or ENDBLK; returns false on a damaged entity.
	void ReadEntities(CDavaroBase& target);
	CDrawObject* MakeEntity(const std::string& type, const std::vector<DXFTAG>& g, CDavaroBase& target);

	std::vector<DXFTAG> m_Tags;
	size_t m_i = 0;
};

// Unlike L, this never marks the file as damaged: text without a number, an infinity or a NaN just
// reads as 0.
double D(const std::string& s)
{
	char* e = nullptr;
	const double v = std::strtod(s.c_str(), &e);
	return std::isfinite(v) ? v : 0.0;
}
// An integer tag value: a text that is not a number of a long's range (a
// NaN, 1e30) makes the file damaged; `damage` keeps the first such fault and
// the value reads as 0 meanwhile.
long L(const std::string& s, CString& damage)
{
	long n = 0;
	if (!AfxCheckedLong(s.c_str(), n) && damage.IsEmpty())
		damage.Format("The integer value \"%s\" is not a number of its range.", s.c_str());
	return n;
}
// Tells UTF-8 from code page 949 by byte structure: each lead byte fixes a length of 1 to 4, and
// the bytes after it must be continuation bytes. The pair B0 A1, a Korean syllable in code page
// 949, fails at once because B0 cannot start a sequence. An empty text passes.
bool IsUtf8(const std::string& s)
{
	size_t i = 0;
	const size_t n = s.size();
	while (i < n)
	{
		const unsigned char b = static_cast<unsigned char>(s[i]);
		const size_t len = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
		if (len == 0 || i + len > n)
			return false;
		for (size_t k = 1; k < len; ++k)
			if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
				return false;
		i += len;
	}
	return true;
}

// Texts of files in the 2000 format may hold bytes of code page 949 (the
// names of table entries, or every text of a file from an older program).
CString S(const std::string& raw)
{
	// The code page conversion has to come before the escapes are decoded, since DecodeEscapes
	// reads its input as UTF-8. If the conversion fails, the raw bytes go on as they are.
	std::string s = raw;
	std::string conv;
	if (!IsUtf8(s) && AfxCp949ToUtf8(s.data(), s.size(), conv))
		s = conv;
	return CString(DecodeEscapes(s).c_str());
}

// Common entity properties.
void Props(CDrawObject* p, const std::vector<DXFTAG>& g, CString& damage)
{
	// Properties whose codes are absent keep the values the object was constructed with. "By
	// layer" gets a value of its own: colour 256 is stored as -1, and the line type BYLAYER, in
	// any letter case, as an empty name.
	for (const DXFTAG& t : g)
	{
		if (t.code == 8)
			p->m_sLayer = S(t.value);
		else if (t.code == 6)
		{
			CString lt = S(t.value);
			CString u = lt;
			u.MakeUpper();
			p->m_sLineType = u == "BYLAYER" ? CString() : lt;
		}
		else if (t.code == 62)
			p->m_nColor = L(t.value, damage) == 256 ? -1 : L(t.value, damage);
		else if (t.code == 420)
		{
			// The file packs true colour as 0xRRGGBB, while m_nRGB has red in the low byte. So
			// 0xFF8000 (orange) is stored as 0x0080FF.
			const long v = L(t.value, damage);
			p->m_nRGB = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
		}
		else if (t.code == 48)
			p->m_dLTScale = D(t.value);
	}
}

// Sections may come in any order, and those with other names are passed over. Content may already
// have been added to dom when this returns false, so the caller must discard dom then.
bool CDxfReader::Read(CDavaro& dom, CStringArray* pNames)
{
	bool sawEof = false;
	while (!AtEnd())
	{
		if (Is(0, "SECTION"))
		{
			++m_i;
			if (AtEnd() || Cur().code != 2)
			{
				m_sError = "A section has no name.";
				return false;
			}
			const std::string name = Cur().value;
			++m_i;
			if (name == "TABLES")
				ReadTables(dom);
			else if (name == "BLOCKS")
				ReadBlocks(dom, pNames);
			else if (name == "ENTITIES")
				ReadEntities(dom);
			// Tested before the search for ENDSEC, so a damaged integer is reported in preference
			// to a missing section end.
			if (!m_sDamage.IsEmpty())
			{
				m_sError = m_sDamage;
				return false;
			}
			// The handlers normally stop right here, but ReadEntities also stops at an ENDBLK, and
			// sections without a handler have not moved at all. This loop brings each case to the
			// section's end.
			while (!AtEnd() && !Is(0, "ENDSEC"))
				++m_i;
			if (AtEnd())
			{
				m_sError = "A section has no end (the file is cut short).";
				return false;
			}
			++m_i;
		}
		else if (Is(0, "EOF"))
		{
			// Whatever follows the EOF marker is ignored.
			sawEof = true;
			break;
		}
		else
			++m_i;
	}
	if (!sawEof)
	{
		m_sError = "The file has no end marker (it is cut short).";
		return false;
	}
	return true;
}

void CDxfReader::ReadTables(CDavaro& dom)
{
	while (!AtEnd() && !Is(0, "ENDSEC"))
	{
		if (Cur().code != 0)
		{
			++m_i;
			continue;
		}
		const std::string type = Cur().value;
		if (type == "LAYER" || type == "LTYPE" || type == "STYLE")
		{
			// Group leaves the cursor on the next object, which is why the paths below continue
			// without advancing it.
			const std::vector<DXFTAG> g = Group();
			CString name;
			for (const DXFTAG& t : g)
				if (t.code == 2)
					name = S(t.value);
			if (name.IsEmpty())
				continue;
			if (type == "LAYER")
			{
				// Colour 7 and CONTINUOUS remain when the record has no code 62 or 6.
				auto* l = new CObLayer(name, 7, "CONTINUOUS");
				for (const DXFTAG& t : g)
				{
					if (t.code == 62)
					{
						// The sign of the colour number carries the on/off state: -3 means colour
						// 3 on a layer that is switched off.
						l->m_nColor = std::labs(L(t.value, m_sDamage));
						l->m_bOff = L(t.value, m_sDamage) < 0;
					}
					else if (t.code == 6)
						l->m_sLineType = S(t.value);
					else if (t.code == 70)
						l->m_bFrozen = L(t.value, m_sDamage) & 1;
					else if (t.code == 370)
						l->m_nLineWeight = L(t.value, m_sDamage);
				}
				// A later record with the same name replaces the earlier one. Layers and text
				// styles are keyed by the name as written, line types by the upper-case name.
				dom.GetLayerArray()[static_cast<LPCTSTR>(name)].reset(l);
			}
			else if (type == "LTYPE")
			{
				CString u = name;
				u.MakeUpper();
				// These two names stand for inherited line types and have no pattern of their own,
				// so no entry is made.
				if (u == "BYBLOCK" || u == "BYLAYER")
					continue;
				auto* lt = new CObLType(name, "", {});
				for (const DXFTAG& t : g)
				{
					// Each code 49 is one pattern element, positive for a dash and negative for a
					// gap, so the order in the file must be kept.
					if (t.code == 3)
						lt->m_sDescription = S(t.value);
					else if (t.code == 49)
						lt->m_Pattern.push_back(D(t.value));
				}
				dom.GetLTypeArray()[static_cast<LPCTSTR>(u)].reset(lt);
			}
			else
			{
				auto* st = new CObStyle(name, "", "");
				for (const DXFTAG& t : g)
				{
					if (t.code == 3)
						st->m_sFont = S(t.value);
					else if (t.code == 4)
						st->m_sBigFont = S(t.value);
					else if (t.code == 40)
						st->m_dHeight = D(t.value);
					else if (t.code == 41)
						st->m_dWidthFactor = D(t.value);
				}
				dom.GetStyleArray()[static_cast<LPCTSTR>(name)].reset(st);
			}
			continue;
		}
		// Reached for table heads, ENDTAB and other records that are not kept; their tags are then
		// skipped one by one.
		++m_i;
	}
}

void CDxfReader::ReadBlocks(CDavaro& dom, CStringArray* pNames)
{
	while (!AtEnd() && !Is(0, "ENDSEC"))
	{
		if (!Is(0, "BLOCK"))
		{
			++m_i;
			continue;
		}
		const std::vector<DXFTAG> g = Group();
		CString name;
		CVector base;
		for (const DXFTAG& t : g)
		{
			if (t.code == 2)
				name = S(t.value);
			else if (t.code == 10)
				base.x = D(t.value);
			else if (t.code == 20)
				base.y = D(t.value);
			else if (t.code == 30)
				base.z = D(t.value);
		}
		// Held by unique_ptr so that a block dropped below is freed; release() hands it over only
		// when it is added to the drawing.
		auto blk = std::make_unique<CDavaro>(&dom);
		blk->SetBlockName(name);
		blk->SetBlockBasePoint(base);
		// Done even for blocks that are then dropped, because this is what moves the cursor past
		// their entities. It stops on ENDBLK, whose own tags are consumed next.
		ReadEntities(*blk);
		if (Is(0, "ENDBLK"))
			Group();
		// The layout blocks hold nothing of the drawing.
		if (name.IsEmpty() || name.Left(1) == "*")
			continue;
		if (pNames)
			pNames->Add(name);
		dom.AddBlockArr(blk.release());
	}
}

void CDxfReader::ReadEntities(CDavaroBase& target)
{
	// The insert that following ATTRIB entities belong to, or null when none is open. It is a
	// borrowed pointer to an object already added to the target. SEQEND closes it, and so does the
	// next entity that is built.
	CObInsert* pOpenInsert = nullptr;
	while (!AtEnd() && !Is(0, "ENDSEC") && !Is(0, "ENDBLK"))
	{
		if (Cur().code != 0)
		{
			++m_i;
			continue;
		}
		const std::string type = Cur().value;
		const std::vector<DXFTAG> g = Group();
		if (type == "ATTRIB")
		{
			// An attribute without an open insert has no owner and is dropped.
			if (!pOpenInsert)
				continue;
			CObAttdef* a = new CObAttdef;
			Props(a, g, m_sDamage);
			CVector align;
			// Tells a missing alignment point from one at the origin; without it an aligned
			// attribute would jump to (0,0,0) instead of keeping its position from code 10.
			bool bAlignPoint = false;
			long nHorz = 0;
			for (const DXFTAG& t : g)
			{
				switch (t.code)
				{
				case 10: a->m_Pos.x = D(t.value); break;
				case 20: a->m_Pos.y = D(t.value); break;
				case 30: a->m_Pos.z = D(t.value); break;
				case 11: align.x = D(t.value); bAlignPoint = true; break;
				case 21: align.y = D(t.value); break;
				case 31: align.z = D(t.value); break;
				case 40: a->m_dHeight = D(t.value); break;
				case 41: a->m_Style.m_dWidthFactor = D(t.value); break;
				case 72: nHorz = std::atol(t.value.c_str()); break;
				case 74: a->m_Style.m_nAlignVert = std::atol(t.value.c_str()); break;
				case 1: a->m_sValue = S(t.value); break;
				case 2: a->m_sTag = S(t.value); break;
				case 7: a->m_Style.m_sStyle = S(t.value); break;
				case 50: a->m_Style.m_dAngle = D(t.value); break;
				default: break;
				}
			}
			// Aligned attributes are placed by their alignment point, as texts.
			a->m_Style.m_nAlignHorz =
			    nHorz == 2 ? DAVARO_TA_RIGHT : (nHorz == 1 || nHorz == 4) ? DAVARO_TA_CENTER : DAVARO_TA_LEFT;
			if ((nHorz || a->m_Style.m_nAlignVert) && bAlignPoint)
				a->m_Pos = align;
			// Copied only after the alignment point has been applied, so that both positions
			// agree.
			a->m_Pos2 = a->m_Pos;
			a->m_Style.m_dHeight = a->m_dHeight;
			pOpenInsert->m_Attribs.emplace_back(a);
			continue;
		}
		if (type == "SEQEND")
		{
			pOpenInsert = nullptr;
			continue;
		}
		CDrawObject* p = MakeEntity(type, g, target);
		// Entity types that are not supported end here and leave an open insert open.
		if (!p)
			continue;
		// Everything read is geometry of the file's own units: a symbol read
		// at scale 1 grows with its texts when it is redrawn at a scale.
		target.AddObject(p, FALSE);
		pOpenInsert = nullptr;
		if (p->GetEttKind() == ETT_INSERT)
			for (const DXFTAG& t : g)
				if (t.code == 66 && L(t.value, m_sDamage) == 1)
					pOpenInsert = static_cast<CObInsert*>(p);
	}
}

// Builds one object from the tags of one entity, or returns null for an unsupported type, a spline
// with fewer than two control points or a hatch without a usable loop. The caller takes the object
// over.
CDrawObject* CDxfReader::MakeEntity(const std::string& type, const std::vector<DXFTAG>& g, CDavaroBase&)
{
	// A point is spread over three codes ten apart: pt(11, v) reads 11, 21 and 31. Coordinates
	// that are absent stay as they were in v. If a code repeats, the last one wins here, whereas
	// num, inum and str take the first.
	auto pt = [&](int code, CVector& v) {
		for (const DXFTAG& t : g)
		{
			if (t.code == code)
				v.x = D(t.value);
			else if (t.code == code + 10)
				v.y = D(t.value);
			else if (t.code == code + 20)
				v.z = D(t.value);
		}
	};
	auto num = [&](int code, double def) {
		for (const DXFTAG& t : g)
			if (t.code == code)
				return D(t.value);
		return def;
	};
	// An integer group (70 to 73 and the like), checked as L() checks.
	auto inum = [&](int code, long def) {
		for (const DXFTAG& t : g)
			if (t.code == code)
				return L(t.value, m_sDamage);
		return def;
	};
	auto str = [&](int code) {
		for (const DXFTAG& t : g)
			if (t.code == code)
				return S(t.value);
		return CString();
	};
	CDrawObject* p = nullptr;
	if (type == "LINE")
	{
		auto* l = new CObLine;
		pt(10, l->m_SttPoint);
		pt(11, l->m_EndPoint);
		p = l;
	}
	else if (type == "LWPOLYLINE")
	{
		// Vertices repeat codes 10 and 20, so pt cannot be used: each 10 opens a vertex and the
		// next 20 completes it. The tags 10=0, 20=0, 10=5, 20=3 give (0,0) and (5,3). All vertices
		// share the elevation from code 38.
		auto* l = new CObPolyLine;
		const double z = num(38, 0.0);
		for (const DXFTAG& t : g)
		{
			if (t.code == 10)
				l->m_Points.emplace_back(D(t.value), 0.0, z);
			else if (t.code == 20 && !l->m_Points.empty())
				l->m_Points.back().y = D(t.value);
		}
		l->m_bClosed = (inum(70, 0) & 1) ? TRUE : FALSE;
		l->m_dWidth = num(43, 0.0);
		p = l;
	}
	else if (type == "TEXT" || type == "ATTDEF")
	{
		// Filled as a local value because TEXT and ATTDEF share these codes; the object actually
		// returned is made from it below.
		CObText t;
		pt(10, t.m_Pos);
		t.m_Style.m_dHeight = num(40, 2.5);
		t.m_sText = str(1);
		t.m_Style.m_dAngle = num(50, 0.0);
		t.m_Style.m_dWidthFactor = num(41, 1.0);
		const CString st = str(7);
		t.m_Style.m_sStyle = st.IsEmpty() ? CString("STANDARD") : st;
		const long h = inum(72, 0);
		t.m_Style.m_nAlignHorz = h == 2 ? DAVARO_TA_RIGHT : (h == 1 || h == 4) ? DAVARO_TA_CENTER : DAVARO_TA_LEFT;
		// Attribute definitions keep their vertical alignment in 74 (73 is
		// their field length).
		t.m_Style.m_nAlignVert = inum(type == "ATTDEF" ? 74 : 73, 0);
		if (h || t.m_Style.m_nAlignVert)
		{
			// Aligned texts are placed by their alignment point.
			for (const DXFTAG& x : g)
				if (x.code == 11)
				{
					// Only done when a code 11 exists, otherwise the point from code 10 stays. One
					// call reads all three coordinates, hence the break.
					pt(11, t.m_Pos);
					break;
				}
		}
		if (type == "TEXT")
			p = new CObText(t);
		else
		{
			auto* a = new CObAttdef;
			a->m_Pos = a->m_Pos2 = t.m_Pos;
			a->m_dHeight = t.m_Style.m_dHeight;
			a->m_Style = t.m_Style;
			a->m_sValue = t.m_sText;
			a->m_sTag = str(2);
			a->m_sPrompt = str(3);
			p = a;
		}
	}
	else if (type == "MTEXT")
	{
		auto* t = new CObMText;
		pt(10, t->m_Pos);
		t->m_Style.m_dHeight = num(40, 2.5);
		t->m_dWidth = num(41, 0.0);
		// Long texts are split over several code 3 groups and a code 1 group; joining them in file
		// order restores the text.
		CString s;
		for (const DXFTAG& x : g)
			if (x.code == 3 || x.code == 1)
				s += S(x.value);
		t->m_sText = s;
		t->m_Style.m_dAngle = num(50, 0.0);
		const CString st = str(7);
		t->m_Style.m_sStyle = st.IsEmpty() ? CString("STANDARD") : st;
		// Top attachments (1 to 3) put the point one height above the first baseline.
		const long attach = inum(71, 1);
		// Moves the point down by one text height, "down" being turned with the text. With height
		// 2.5 and angle 0, y drops by 2.5; at 90 degrees x grows by 2.5 instead.
		if (attach >= 1 && attach <= 3)
		{
			const double a = t->m_Style.m_dAngle * kPi / 180.0, h = t->m_Style.m_dHeight;
			t->m_Pos.x += h * std::sin(a);
			t->m_Pos.y -= h * std::cos(a);
		}
		p = t;
	}
	else if (type == "CIRCLE" || type == "ARC")
	{
		auto* a = new CObArc;
		pt(10, a->m_Center);
		a->m_dRadius = std::fabs(num(40, 0.0));
		if (type == "CIRCLE")
			a->m_bCircle = TRUE;
		else
		{
			// Missing angles give the full turn from 0 to 360.
			a->m_dStt = num(50, 0.0);
			a->m_dEnd = num(51, 360.0);
		}
		p = a;
	}
	else if (type == "ELLIPSE")
	{
		auto* a = new CObArc;
		pt(10, a->m_Center);
		CVector m;
		pt(11, m);
		// Code 11 is the end of the major axis relative to the centre, not a position. An axis of
		// (3,4) gives radius 5 and a major angle of about 53.13 degrees.
		a->m_dRadius = std::hypot(m.x, m.y);
		a->m_dMajorAngle = std::atan2(m.y, m.x) * 180.0 / kPi;
		a->m_dRatio = num(40, 1.0);
		// The minor axis cannot exceed the major one, so a ratio outside the range above 0 up to 1
		// is replaced by 1, which makes the shape round.
		if (a->m_dRatio <= 0.0 || a->m_dRatio > 1.0)
			a->m_dRatio = 1.0;
		const double s = num(41, 0.0), e = num(42, 2 * kPi);
		// Ellipse parameters are in radians. The tolerance is needed because a full turn written
		// in decimals rarely equals 2 pi exactly; other spans are converted to degrees.
		if (std::fabs(e - s - 2 * kPi) < 1e-9)
			a->m_bCircle = TRUE;
		else
		{
			a->m_dStt = s * 180.0 / kPi;
			a->m_dEnd = e * 180.0 / kPi;
		}
		p = a;
	}
	else if (type == "SOLID" || type == "TRACE")
	{
		// The file lists the corners in zigzag order, so the last two are swapped to make m_P run
		// round the outline. Corners (0,0), (1,0), (0,1), (1,1) are stored as (0,0), (1,0), (1,1),
		// (0,1).
		auto* s = new CObSolid;
		pt(10, s->m_P[0]);
		pt(11, s->m_P[1]);
		pt(12, s->m_P[3]);
		pt(13, s->m_P[2]);
		p = s;
	}
	else if (type == "POINT")
	{
		auto* s = new CObPoint;
		pt(10, s->m_Pos);
		p = s;
	}
	else if (type == "INSERT")
	{
		auto* in = new CObInsert;
		// The block is referred to by name only; whether it exists is not checked here.
		in->m_sBlockName = str(2);
		pt(10, in->m_Pos);
		in->m_dScaleX = num(41, 1.0);
		in->m_dScaleY = num(42, 1.0);
		in->m_dScaleZ = num(43, 1.0);
		in->m_dRotation = num(50, 0.0);
		p = in;
	}
	else if (type == "SPLINE")
	{
		auto* s = new CObBSpline;
		for (const DXFTAG& t : g)
		{
			if (t.code == 10)
				s->m_Control.emplace_back(D(t.value), 0.0, 0.0);
			else if (t.code == 20 && !s->m_Control.empty())
				s->m_Control.back().y = D(t.value);
			else if (t.code == 30 && !s->m_Control.empty())
				s->m_Control.back().z = D(t.value);
		}
		s->m_nDegree = static_cast<int>(inum(71, 3));
		// The object is not yet owned by anyone, so it must be deleted before returning null.
		if (s->m_Control.size() < 2)
		{
			delete s;
			return nullptr;
		}
		p = s;
	}
	else if (type == "HATCH")
	{
		auto* h = new CObHatch;
		h->m_sPattern = str(2);
		h->m_bSolid = num(70, 0) != 0.0;
		// Boundary: walk the tags; each loop starts at 92, each edge at 72
		// (edge boundaries) or a vertex at 10 (polyline boundaries).
		size_t i = 0;
		// Several codes change meaning with the place in the hatch: 41 and 52 are pattern scale
		// and angle only outside the boundary data. The flag goes on at code 91 and off at 75 or
		// 76.
		bool inLoops = false;
		std::vector<DAVARO_HATCHEDGE>* loop = nullptr;
		bool polyLoop = false;
		while (i < g.size())
		{
			const DXFTAG& t = g[i];
			if (t.code == 91)
				inLoops = true;
			else if (inLoops && t.code == 92)
			{
				h->m_Loops.emplace_back();
				// Taken anew for each loop, since adding to m_Loops may move the earlier elements.
				loop = &h->m_Loops.back();
				polyLoop = (L(t.value, m_sDamage) & 2) != 0;
			}
			else if (inLoops && (t.code == 75 || t.code == 76))
				inLoops = false;
			else if (inLoops && loop && !polyLoop && t.code == 72)
			{
				DAVARO_HATCHEDGE e;
				const long et = L(t.value, m_sDamage);
				size_t j = i + 1;
				// Looks only at the tags of this edge, stopping at the next edge (72), the next
				// loop (92) or the list of source objects (97). Without these stops, a value
				// missing here would be taken from a later edge; now it reads as 0.
				auto val = [&](int code) {
					for (size_t k = j; k < g.size() && g[k].code != 72 && g[k].code != 92 && g[k].code != 97; ++k)
						if (g[k].code == code)
							return D(g[k].value);
					return 0.0;
				};
				if (et == 1)
				{
					e.nType = 0;
					e.p1 = CDPoint(val(10), val(20));
					e.p2 = CDPoint(val(11), val(21));
					loop->push_back(e);
				}
				else if (et == 2)
				{
					e.nType = 1;
					e.c = CDPoint(val(10), val(20));
					e.r = val(40);
					e.bCCW = val(73) != 0.0;
					const double a1 = val(50), a2 = val(51);
					// Angles of clockwise arcs are measured the other way round, so they are
					// mirrored: 30 and 90 become 330 and 270. Start and end keep their order, and
					// bCCW keeps the direction.
					e.a1 = e.bCCW ? a1 : 360.0 - a1;
					e.a2 = e.bCCW ? a2 : 360.0 - a2;
					loop->push_back(e);
				}
			}
			else if (inLoops && loop && polyLoop && t.code == 10)
			{
				DAVARO_HATCHEDGE e;
				// Only the start point is set; p2 stays at its default, which marks the edge as a
				// vertex still to be joined. The y value is taken only if code 20 follows
				// directly.
				e.p1 = CDPoint(D(t.value), i + 1 < g.size() && g[i + 1].code == 20 ? D(g[i + 1].value) : 0.0);
				loop->push_back(e);
			}
			else if (!inLoops && t.code == 41)
				h->m_dScale = D(t.value);
			else if (!inLoops && t.code == 52)
				h->m_dAngle = D(t.value);
			++i;
		}
		// Polyline loops: join the vertices into edges.
		for (auto& lp : h->m_Loops)
			if (!lp.empty() && lp[0].p2 == CDPoint() && lp[0].nType == 0)
			{
				// A real line edge may also end at the origin, so one such p2 proves nothing; the
				// loop is taken as a vertex list only if all its edges have it.
				bool allPoly = true;
				for (const auto& e : lp)
					allPoly &= e.p2 == CDPoint();
				if (!allPoly)
					continue;
				std::vector<DAVARO_HATCHEDGE> ed;
				for (size_t k = 0; k < lp.size(); ++k)
				{
					DAVARO_HATCHEDGE e;
					e.p1 = lp[k].p1;
					// The modulo closes the outline: with four vertices, the edge for k = 3 ends
					// at vertex 0.
					e.p2 = lp[(k + 1) % lp.size()].p1;
					ed.push_back(e);
				}
				lp.swap(ed);
			}
		// Loops that received no edges are removed, and a hatch with none left is dropped.
		h->m_Loops.erase(std::remove_if(h->m_Loops.begin(), h->m_Loops.end(), [](const auto& l) { return l.empty(); }), h->m_Loops.end());
		if (h->m_Loops.empty())
		{
			delete h;
			return nullptr;
		}
		p = h;
	}
	if (p)
		Props(p, g, m_sDamage);
	return p;
}

// Splits the file into code and value lines, accepting both LF and CRLF endings. An error leaves
// the tags read so far in the list, so the caller must not use them.
bool ReadTags(const std::string& data, std::vector<DXFTAG>& tags, CString& err)
{
	size_t pos = 0;
	auto line = [&](std::string& out) {
		if (pos >= data.size())
			return false;
		size_t e = data.find('\n', pos);
		if (e == std::string::npos)
			e = data.size();
		out.assign(data, pos, e - pos);
		if (!out.empty() && out.back() == '\r')
			out.pop_back();
		// After a last line without a line feed this lies beyond the data, which ends the next
		// call. A final line feed does not produce an extra empty line.
		pos = e + 1;
		return true;
	};
	std::string c, v;
	while (line(c))
	{
		if (!line(v))
		{
			err = "The file ends in the middle of a group.";
			return false;
		}
		// Group codes are often padded with blanks, as in "  0", so the number is looked for after
		// them.
		size_t a = c.find_first_not_of(" \t");
		if (a == std::string::npos)
		{
			err = "A group code is empty.";
			return false;
		}
		char* e = nullptr;
		const long code = std::strtol(c.c_str() + a, &e, 10);
		if (e == c.c_str() + a || code < 0 || code > 1071)
		{
			err.Format("The group code \"%s\" is not a number.", c.c_str());
			return false;
		}
		// Values keep inner spaces; numbers are read with strtod later.
		tags.push_back({static_cast<int>(code), v});
	}
	return true;
}
}

namespace
{
// Out of memory (or any standard failure) while reading a drawing refuses
// the file with a message, as damage does, instead of ending the program.
template <class F>
long RefuseStdFailures(CString& sLastError, F&& read)
{
	try
	{
		// The result of the reading function is passed on unchanged; 0 is the value for a refused
		// file.
		return read();
	}
	catch (const std::exception& se)
	{
		CException* e = AfxExceptionFromStd(se);
		// The message has to be copied before Delete() frees the exception object.
		sLastError = e->GetErrorMessage();
		e->Delete();
		return 0;
	}
}
} // namespace

// Returns 1 on success and 0 on failure, with the reason in m_sLastError. The file goes through
// three stages: ReadTags makes the tag list, CDxfReader fills a scratch drawing, and only a
// complete result is merged into this one.
long CDavaro::DxfIn(const CString& sFile, CStringArray* pNames)
{
	return RefuseStdFailures(m_sLastError, [&]() -> long {
		// Opened in binary mode, so carriage returns arrive unchanged and ReadTags removes them.
		std::ifstream f(static_cast<LPCTSTR>(sFile), std::ios::binary);
		if (!f)
		{
			m_sLastError.Format("The file %s cannot be opened.", static_cast<LPCTSTR>(sFile));
			return 0;
		}
		std::stringstream ss;
		ss << f.rdbuf();
		std::vector<DXFTAG> tags;
		CString err;
		if (!ReadTags(ss.str(), tags, err))
		{
			m_sLastError = err;
			return 0;
		}
		// Read into a scratch drawing first: a damaged file changes nothing.
		CDavaro scratch(this);
		scratch.ClearEtt(TRUE, TRUE);
		// Block names are collected here first, so that the caller's list, like the drawing, stays
		// untouched when reading is refused.
		CStringArray names;
		CDxfReader r(std::move(tags));
		if (!r.Read(scratch, &names))
		{
			m_sLastError = r.m_sError;
			return 0;
		}
		*this << scratch;
		if (pNames)
			for (INT_PTR i = 0; i < names.GetSize(); ++i)
				pNames->Add(names[i]);
		m_sLastError = CString();
		return 1;
	});
}
