// DXF output.  Format 1 (default): AutoCAD 2007 (AC1021) text DXF, UTF-8.
// Format 0: AutoCAD 2000 (AC1015) with code page ANSI_949: every character
// beyond ASCII in a text is written as \U+XXXX; the names of layers, blocks,
// styles and tags, where the format forbids a backslash, in code page 949.
#include "Davaro/Davaro.h"
#include "Davaro/DavaroTextMetrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include "DavaroCrossings.h"

namespace
{
using DavaroCrossings::kPi;
constexpr double kAnsi31Space = 3.175;  // paper mm between the 45-degree lines of ANSI31
constexpr double kIsoSpace = 2.0;       // paper mm between the lines of A-ISONS01

// Only a to z are changed, so the bytes of a multi-byte UTF-8 character pass through untouched and
// Korean names keep their spelling.
std::string Upper(std::string s)
{
	for (char& c : s)
		if (c >= 'a' && c <= 'z')
			c = static_cast<char>(c - 'a' + 'A');
	return s;
}

// Carries no data. Entities throws it to leave the nested writing loops at once, and DxfOut turns
// it into an error message before any file has been opened.
struct CDxfAborted
{
};

// Builds the whole DXF in memory as one string. An object serves for one Build call, since that
// call fills the tables, uses up handles and moves the text out at the end. It keeps a reference
// to the drawing and plain pointers to its blocks, so the drawing must stay alive and unchanged
// meanwhile.
class CDxfWriter
{
public:
	CDxfWriter(const CDavaro& dom, bool bUtf8) : m_Dom(dom), m_bUtf8(bUtf8) { m_Out.reserve(1 << 20); }

	std::string Build();

private:
	// Writes one group: the code right-aligned to three places, then the value on its own line. A
	// line break inside v would shift every following code and value pair, so free text has to go
	// through Text first. Build searches for this exact layout when it fills in the handle seed.
	void Tag(int code, const char* v)
	{
		char b[16];
		std::snprintf(b, sizeof b, "%3d\n", code);
		m_Out += b;
		m_Out += v;
		m_Out += '\n';
	}
	void Tag(int code, const std::string& v) { Tag(code, v.c_str()); }
	void Str(int code, const CString& s) { Tag(code, Text(static_cast<LPCTSTR>(s))); }
	// Names of table entries may not hold a backslash: the 2000 format
	// writes them in the file's code page (949) instead of escapes.
	std::string NameText(const char* s)
	{
		if (m_bUtf8)
			return s ? s : "";
		std::string out;
		if (s && AfxUtf8ToCp949(s, std::strlen(s), out))
			return out;
		// Reached when the name is null or does not convert to code page 949; the escapes are then
		// the fallback.
		return Text(s);
	}
	void Name(int code, const CString& s) { Tag(code, NameText(static_cast<LPCTSTR>(s))); }
	// A text style missing from the table is written as the standard one.
	void Style(const CString& s)
	{
		Tag(7, m_Styles.count(static_cast<LPCTSTR>(s)) ? NameText(static_cast<LPCTSTR>(s)) : std::string("STANDARD"));
	}
	void Int(int code, long v) { Tag(code, std::to_string(v)); }
	// Writes the shortest digits that read back as the same double, independent of the locale, so
	// the decimal sign is a point. A whole number gets ".0" to stay recognisable as a real: 5
	// becomes "5.0", while 2.5 and 1e+30 are left as they are. NaN and infinity, which a DXF
	// reader cannot parse, become 0.0.
	void Dbl(int code, double v)
	{
		if (!std::isfinite(v))
			v = 0.0;
		char b[32];
		auto r = std::to_chars(b, b + sizeof b, v);
		*r.ptr = 0;
		std::string s(b);
		if (s.find_first_of(".e") == std::string::npos)
			s += ".0";
		Tag(code, s);
	}
	// The format keeps the coordinates of a point ten codes apart: code 11 gives x in 11, y in 21
	// and z in 31.
	void Pt(int code, double x, double y, double z)
	{
		Dbl(code, x);
		Dbl(code + 10, y);
		Dbl(code + 20, z);
	}
	void Pt(int code, const CVector& v) { Pt(code, v.x, v.y, v.z); }
	std::string Hex(unsigned long h)
	{
		char b[20];
		std::snprintf(b, sizeof b, "%lX", h);
		return b;
	}
	// Handles must be unique in the file, so each call gives a new one. Counting starts at 0x30,
	// above the fixed handles of the enum, which end at 0x19.
	unsigned long NewHandle() { return m_nHandle++; }
	void Handle(unsigned long h) { Tag(5, Hex(h)); }
	void Owner(unsigned long h) { Tag(330, Hex(h)); }
	// Line breaks become the DXF's paragraph code; the 2000 format escapes
	// every character beyond ASCII.
	std::string Text(const char* s)
	{
		std::string in = s ? s : "";
		std::string t;
		for (char c : in)
		{
			// A raw line break would end the value and break the group pairs. "\r" is dropped, so
			// "\r\n" yields a single "\P".
			if (c == '\n')
				t += "\\P";
			else if (c != '\r')
				t += c;
		}
		if (m_bUtf8)
			return t;
		std::string out;
		for (char32_t c : Davaro::DecodeUtf8(t.c_str()))
		{
			if (c < 0x80)
				out += static_cast<char>(c);
			else
			{
				char b[16];
				// U+AC00 becomes "\U+AC00". The escape has room for four hex digits, so a
				// character above U+FFFF is replaced by the replacement character U+FFFD.
				std::snprintf(b, sizeof b, "\\U+%04X", static_cast<unsigned>(c > 0xFFFF ? 0xFFFD : c));
				out += b;
			}
		}
		return out;
	}

	void Header();
	void Tables();
	void TableHead(const char* name, unsigned long h, long n)
	{
		Tag(0, "TABLE");
		Tag(2, name);
		Handle(h);
		Owner(0);
		Tag(100, "AcDbSymbolTable");
		Int(70, n);
	}
	// The group codes every symbol table record starts with.
	void RecordHead(const char* type, unsigned long h, unsigned long owner, const char* subclass)
	{
		Tag(0, type);
		Handle(h);
		Owner(owner);
		Tag(100, "AcDbSymbolTableRecord");
		Tag(100, subclass);
	}
	void Blocks();
	void Entities(const CDavaroBase& d, unsigned long owner);
	void Entity(const CDrawObject* p, const CDavaroBase& d, unsigned long owner);
	void EntHead(const char* type, const CDrawObject* p, unsigned long owner, const char* subclass);
	void TextEnt(const CObText* t, unsigned long owner);
	// Width factor, alignment and alignment point of an attribute (in the
	// text group); returns the vertical alignment written after the tag.
	long AttribAlign(const CObAttdef* a);
	void HatchEnt(const CObHatch* h, unsigned long owner);
	void Objects();
	// Brings every spelling of CONTINUOUS to the one form used in the table, so that layers,
	// entities and the table entry agree. Other names keep their case.
	std::string LTypeName(const CString& s)
	{
		const std::string u = Upper(static_cast<LPCTSTR>(s));
		if (u == "CONTINUOUS")
			return "Continuous";
		return static_cast<LPCTSTR>(s);
	}

	const CDavaro& m_Dom;
	bool m_bUtf8;
	std::string m_Out;
	unsigned long m_nHandle = 0x30;
	// Fixed handles of the tables and the root objects.
	enum : unsigned long
	{
		// These handles are fixed because records refer to each other before the target is
		// written: a block record names its layout, which comes only in the OBJECTS section. A new
		// entry must keep the last value below the first one NewHandle gives.
		hVPortTable = 1, hLTypeTable, hLayerTable, hStyleTable, hViewTable, hUcsTable, hAppIdTable, hDimStyleTable,
		hBlockRecordTable, hRootDict, hGroupDict, hLayoutDict, hModelRecord, hPaperRecord, hModelLayout, hPaperLayout,
		hVPort, hAppId, hDimStyle, hByBlock, hByLayer, hModelBlock, hModelEnd, hPaperBlock, hPaperEnd
	};
	// Each block with the handle of its block record. Tables writes that handle, and Blocks uses
	// it as the owner of the block's entities, so both must read this same list.
	std::vector<std::pair<const CDavaroBase*, unsigned long>> m_BlockRecords;
	std::set<std::string> m_BlockNames;
	// The tables of the drawing and of all its blocks, and every layer an entity names.
	std::map<std::string, CObLayer> m_Layers;
	// Lookups go through Upper, so they find a line type only if its key is in upper case.
	std::map<std::string, CObLType> m_LTypes;
	std::map<std::string, CObStyle> m_Styles;
	void CollectTables(const CDavaroBase& d);
};

// The steps depend on each other: block names and handles come first, then the merged tables, and
// only then the sections, which look names up in both. Handles are given out while writing, so the
// seed in the header is patched last.
std::string CDxfWriter::Build()
{
	// Blocks of blocks are written beside them: the format has one block table.
	std::vector<const CDavaroBase*> todo = {&m_Dom};
	while (!todo.empty())
	{
		const CDavaroBase* d = todo.back();
		todo.pop_back();
		for (const auto& kv : d->GetBlockArray())
			if (m_BlockNames.insert(kv.first).second)
			{
				m_BlockRecords.emplace_back(kv.second.get(), NewHandle());
				todo.push_back(kv.second.get());
			}
	}
	// The drawing goes first: emplace keeps an existing entry, so its own layers, line types and
	// styles win over those of the same name in a block.
	CollectTables(m_Dom);
	for (const auto& br : m_BlockRecords)
		CollectTables(*br.first);
	Header();
	Tag(0, "SECTION");
	Tag(2, "CLASSES");
	Tag(0, "ENDSEC");
	Tables();
	Blocks();
	Tag(0, "SECTION");
	Tag(2, "ENTITIES");
	Entities(m_Dom, hModelRecord);
	Tag(0, "ENDSEC");
	Objects();
	Tag(0, "EOF");
	// The handle seed is known only now.
	const std::string seed = Hex(m_nHandle + 1);
	const size_t at = m_Out.find("$HANDSEED\n  5\n");
	if (at != std::string::npos)
	{
		// 14 is the length of the searched text: "$HANDSEED" and its line break make 10, "  5" and
		// its line break 4. The value runs from there to the next line break and may change
		// length, since nothing stores offsets into the text.
		const size_t v = at + 14;
		const size_t e = m_Out.find('\n', v);
		m_Out.replace(v, e - v, seed);
	}
	// m_Out is a member, so without the move the whole text would be copied.
	return std::move(m_Out);
}

void CDxfWriter::CollectTables(const CDavaroBase& d)
{
	for (const auto& kv : d.GetLayerArray())
		m_Layers.emplace(kv.first, *kv.second);
	for (const auto& kv : d.GetLTypeArray())
		m_LTypes.emplace(kv.first, *kv.second);
	for (const auto& kv : d.GetStyleArray())
		m_Styles.emplace(kv.first, *kv.second);
	// Style falls back to this entry, so it has to exist. It is added only after the styles of the
	// drawing, which leaves a STANDARD defined there in force.
	if (!m_Styles.count("STANDARD"))
		m_Styles.emplace("STANDARD", CObStyle("STANDARD", "romans.shx", "GHS.shx"));
	// Neighbouring entities mostly share their layer: the last one is remembered.
	CString last = "\x01";
	auto layer = [&](const CString& name) {
		if (name == last)
			return;
		last = name;
		// An empty name stands for layer "0", the same rule EntHead follows when it writes the
		// entity. A layer that is used but not defined gets colour 7 and a continuous line.
		const std::string k = name.IsEmpty() ? std::string("0") : std::string(static_cast<LPCTSTR>(name));
		if (!m_Layers.count(k))
			m_Layers.emplace(k, CObLayer(k.c_str(), 7, "CONTINUOUS"));
	};
	layer("0");
	for (const auto& p : d.GetEttList())
	{
		layer(p->m_sLayer);
		// Attributes hang on their insert and are not in the entity list, yet they are written
		// with layers of their own.
		if (p->GetEttKind() == ETT_INSERT)
			for (const auto& a : static_cast<const CObInsert*>(p.get())->m_Attribs)
				layer(a->m_sLayer);
	}
}

void CDxfWriter::Header()
{
	Tag(0, "SECTION");
	Tag(2, "HEADER");
	Tag(9, "$ACADVER");
	Tag(1, m_bUtf8 ? "AC1021" : "AC1015");
	Tag(9, "$DWGCODEPAGE");
	Tag(3, "ANSI_949");
	Tag(9, "$HANDSEED");
	// A placeholder: the real seed is known only after the last handle has been given out, and
	// Build then overwrites this value.
	Tag(5, "FFFFFFFF");
	Tag(9, "$INSUNITS");
	Int(70, 4);  // millimetres
	Tag(9, "$MEASUREMENT");
	Int(70, 1);
	Tag(9, "$LTSCALE");
	Dbl(40, m_Dom.GetLTScale());
	const CDavaroExtent e = m_Dom.CalcExtent();
	Tag(9, "$EXTMIN");
	Pt(10, e.x1, e.y1, e.z1);
	Tag(9, "$EXTMAX");
	Pt(10, e.x2, e.y2, e.z2);
	Tag(0, "ENDSEC");
}

void CDxfWriter::Tables()
{
	Tag(0, "SECTION");
	Tag(2, "TABLES");

	TableHead("VPORT", hVPortTable, 1);
	RecordHead("VPORT", hVPort, hVPortTable, "AcDbViewportTableRecord");
	Tag(2, "*ACTIVE");
	Int(70, 0);
	Pt(10, 0, 0, 0);
	Pt(11, 1, 1, 0);
	Tag(0, "ENDTAB");

	// Line types: the by-block and by-layer entries, then the table of the drawing.
	const auto& lts = m_LTypes;
	TableHead("LTYPE", hLTypeTable, static_cast<long>(lts.size() + 2));
	// Gaps are negative in a pattern, so the total length adds absolute values: {12, -3, 0, -3}
	// gives 18 and four elements. Code 74 with 0 marks a plain dash, dot or gap without a shape or
	// text. An empty pattern is a solid line.
	auto ltype = [&](const std::string& name, unsigned long h, const char* desc, const std::vector<double>& pat) {
		RecordHead("LTYPE", h, hLTypeTable, "AcDbLinetypeTableRecord");
		Tag(2, NameText(name.c_str()));
		Int(70, 0);
		Tag(3, Text(desc));
		Int(72, 65);
		Int(73, static_cast<long>(pat.size()));
		double len = 0.0;
		for (double d : pat)
			len += std::fabs(d);
		Dbl(40, len);
		for (double d : pat)
		{
			Dbl(49, d);
			Int(74, 0);
		}
	};
	ltype("ByBlock", hByBlock, "", {});
	ltype("ByLayer", hByLayer, "", {});
	bool haveCont = false;
	for (const auto& kv : lts)
	{
		const std::string n = LTypeName(kv.second.m_sName);
		haveCont |= n == "Continuous";
		ltype(n, NewHandle(), static_cast<LPCTSTR>(kv.second.m_sDescription), kv.second.m_Pattern);
	}
	// Layers fall back to Continuous below, so the table must hold it even if the drawing does not
	// define it.
	if (!haveCont)
		ltype("Continuous", NewHandle(), "Solid line", {});
	Tag(0, "ENDTAB");

	const auto& layers = m_Layers;
	TableHead("LAYER", hLayerTable, static_cast<long>(layers.size()));
	for (const auto& kv : layers)
	{
		const CObLayer& l = kv.second;
		RecordHead("LAYER", NewHandle(), hLayerTable, "AcDbLayerTableRecord");
		Name(2, l.m_sName);
		Int(70, l.m_bFrozen ? 1 : 0);
		// The format marks a layer as off by a negative colour, so colour 3 switched off is
		// written as -3. The colour must therefore be at least 1, as zero has no sign to carry
		// this; values outside 1 to 255 become 7.
		const long col = (l.m_nColor >= 1 && l.m_nColor <= 255) ? l.m_nColor : 7;
		Int(62, l.m_bOff ? -col : col);
		std::string lt = LTypeName(l.m_sLineType);
		// A layer must not refer to a line type that is not in the table; an empty or unknown one
		// becomes Continuous.
		if (lt.empty() || !lts.count(Upper(lt)))
			lt = "Continuous";
		Tag(6, NameText(lt.c_str()));
		Int(370, l.m_nLineWeight);
		Tag(390, "0");
	}
	Tag(0, "ENDTAB");

	const auto& styles = m_Styles;
	TableHead("STYLE", hStyleTable, static_cast<long>(styles.size()));
	for (const auto& kv : styles)
	{
		const CObStyle& s = kv.second;
		RecordHead("STYLE", NewHandle(), hStyleTable, "AcDbTextStyleTableRecord");
		Name(2, s.m_sName);
		Int(70, 0);
		Dbl(40, s.m_dHeight);
		Dbl(41, s.m_dWidthFactor);
		Dbl(50, s.m_dOblique);
		Int(71, 0);
		Dbl(42, 2.5);
		Name(3, s.m_sFont);
		Name(4, s.m_sBigFont);
	}
	Tag(0, "ENDTAB");

	TableHead("VIEW", hViewTable, 0);
	Tag(0, "ENDTAB");
	TableHead("UCS", hUcsTable, 0);
	Tag(0, "ENDTAB");

	TableHead("APPID", hAppIdTable, 1);
	RecordHead("APPID", hAppId, hAppIdTable, "AcDbRegAppTableRecord");
	Tag(2, "ACAD");
	Int(70, 0);
	Tag(0, "ENDTAB");

	TableHead("DIMSTYLE", hDimStyleTable, 1);
	Tag(100, "AcDbDimStyleTable");
	// Written out by hand because a dimension style carries its handle in code 105, where
	// RecordHead would use 5.
	Tag(0, "DIMSTYLE");
	Tag(105, Hex(hDimStyle));
	Owner(hDimStyleTable);
	Tag(100, "AcDbSymbolTableRecord");
	Tag(100, "AcDbDimStyleTableRecord");
	Tag(2, "Standard");
	Int(70, 0);
	Tag(0, "ENDTAB");

	TableHead("BLOCK_RECORD", hBlockRecordTable, static_cast<long>(m_BlockRecords.size() + 2));
	// Ties a block record to its layout. Ordinary blocks have none and pass 0, the null handle.
	auto record = [&](const std::string& name, unsigned long h, unsigned long layout) {
		RecordHead("BLOCK_RECORD", h, hBlockRecordTable, "AcDbBlockTableRecord");
		Tag(2, name);
		Tag(340, Hex(layout));
		Int(70, 0);
		Int(280, 1);
		Int(281, 0);
	};
	record("*Model_Space", hModelRecord, hModelLayout);
	record("*Paper_Space", hPaperRecord, hPaperLayout);
	for (const auto& br : m_BlockRecords)
		record(NameText(static_cast<LPCTSTR>(br.first->GetBlockName())), br.second, 0);
	Tag(0, "ENDTAB");
	Tag(0, "ENDSEC");
}

void CDxfWriter::Blocks()
{
	Tag(0, "SECTION");
	Tag(2, "BLOCKS");
	// Writes one block from BLOCK to ENDBLK. Both ends and the entities between them name the
	// block record hRec as owner. Flag 2 in code 70 tells the reader that the block holds
	// attribute definitions.
	auto block = [&](const std::string& name, unsigned long hRec, unsigned long hBlk, unsigned long hEnd, const CDavaroBase* pBlk) {
		Tag(0, "BLOCK");
		Handle(hBlk);
		Owner(hRec);
		Tag(100, "AcDbEntity");
		Tag(8, "0");
		Tag(100, "AcDbBlockBegin");
		Tag(2, name);
		Int(70, pBlk && !pBlk->GetObjectList(ETT_ATTDEF).empty() ? 2 : 0);
		Pt(10, pBlk ? pBlk->GetBlockBasePoint() : CVector());
		Tag(3, name);
		Tag(1, "");
		if (pBlk)
			Entities(*pBlk, hRec);
		Tag(0, "ENDBLK");
		Handle(hEnd);
		Owner(hRec);
		Tag(100, "AcDbEntity");
		Tag(8, "0");
		Tag(100, "AcDbBlockEnd");
	};
	// Model and paper space need their block entries, but these stay empty: the drawing's own
	// entities follow in the ENTITIES section, owned by the model space record.
	block("*Model_Space", hModelRecord, hModelBlock, hModelEnd, nullptr);
	block("*Paper_Space", hPaperRecord, hPaperBlock, hPaperEnd, nullptr);
	for (const auto& br : m_BlockRecords)
		block(NameText(static_cast<LPCTSTR>(br.first->GetBlockName())), br.second, NewHandle(), NewHandle(), br.first);
	Tag(0, "ENDSEC");
}

void CDxfWriter::Entities(const CDavaroBase& d, unsigned long owner)
{
	size_t n = 0;
	for (const auto& p : d.GetEttList())
	{
		// A long run is stopped between entities when the caller asks.
		if ((++n & 0xFFF) == 0 && m_Dom.IsAborted())
			throw CDxfAborted();
		Entity(p.get(), d, owner);
	}
}

// Writes the groups that entities have in common and gives each a new handle. Properties that are
// left out take the reader's defaults, so a line type not in the table is skipped and the entity
// follows its layer.
void CDxfWriter::EntHead(const char* type, const CDrawObject* p, unsigned long owner, const char* subclass)
{
	Tag(0, type);
	Handle(NewHandle());
	Owner(owner);
	Tag(100, "AcDbEntity");
	Name(8, p->m_sLayer.IsEmpty() ? CString("0") : p->m_sLayer);
	if (!p->m_sLineType.IsEmpty())
	{
		const std::string u = Upper(static_cast<LPCTSTR>(p->m_sLineType));
		if (m_LTypes.count(u))
			Tag(6, NameText(LTypeName(p->m_sLineType).c_str()));
	}
	// 0 means by block and 256 by layer. A value outside this range writes no colour group, which
	// also means by layer.
	if (p->m_nColor >= 0 && p->m_nColor <= 256)
		Int(62, p->m_nColor);
	if (p->m_nRGB >= 0)
	{
		// The stored colour has red in its lowest byte, while code 420 wants red in the highest of
		// three. Pure red, 0x0000FF, is written as 0xFF0000, or 16711680.
		const long r = p->m_nRGB & 0xFF, g = (p->m_nRGB >> 8) & 0xFF, b = (p->m_nRGB >> 16) & 0xFF;
		Int(420, (r << 16) | (g << 8) | b);
	}
	if (p->m_dLTScale != 1.0)
		Dbl(48, p->m_dLTScale);
	if (subclass)
		Tag(100, subclass);
}

long CDxfWriter::AttribAlign(const CObAttdef* a)
{
	if (a->m_Style.m_dWidthFactor != 1.0 && a->m_Style.m_dWidthFactor > 0.0)
		Dbl(41, a->m_Style.m_dWidthFactor);
	const long al = DavaroHorzAlign(a->m_Style.m_nAlignHorz);
	const long h = al == DAVARO_TA_RIGHT ? 2 : al == DAVARO_TA_CENTER ? 1 : 0;
	const long v = std::clamp(a->m_Style.m_nAlignVert, 0L, 3L);
	// As soon as one alignment is not the default, a reader places the text by the point in code
	// 11 instead of the one in code 10. Code 72 is then written even when h is 0.
	if (h || v)
	{
		Int(72, h);
		Pt(11, a->m_Pos);
	}
	// The vertical alignment belongs behind the second subclass marker, which the caller has yet
	// to write. There it goes into code 74, unlike a TEXT, which uses 73.
	return v;
}

void CDxfWriter::TextEnt(const CObText* t, unsigned long owner)
{
	EntHead("TEXT", t, owner, "AcDbText");
	Pt(10, t->m_Pos);
	Dbl(40, t->m_Style.m_dHeight);
	Str(1, t->m_sText);
	if (t->m_Style.m_dAngle != 0.0)
		Dbl(50, t->m_Style.m_dAngle);
	if (t->m_Style.m_dWidthFactor != 1.0)
		Dbl(41, t->m_Style.m_dWidthFactor);
	Style(t->m_Style.m_sStyle);
	const long al = DavaroHorzAlign(t->m_Style.m_nAlignHorz);
	const long h = al == DAVARO_TA_RIGHT ? 2 : al == DAVARO_TA_CENTER ? 1 : 0;
	const long v = std::clamp(t->m_Style.m_nAlignVert, 0L, 3L);
	if (h || v)
	{
		Int(72, h);
		Pt(11, t->m_Pos);
	}
	// The format repeats this marker for TEXT; the vertical alignment in code 73 belongs to the
	// second group.
	Tag(100, "AcDbText");
	if (v)
		Int(73, v);
}

void CDxfWriter::HatchEnt(const CObHatch* h, unsigned long owner)
{
	EntHead("HATCH", h, owner, "AcDbHatch");
	Pt(10, 0, 0, 0);
	Pt(210, 0, 0, 1);
	const std::string pat = h->m_bSolid ? "SOLID" : Text(static_cast<LPCTSTR>(h->m_sPattern));
	Tag(2, pat);
	Int(70, h->m_bSolid ? 1 : 0);
	Int(71, 0);
	Int(91, static_cast<long>(h->m_Loops.size()));
	for (const auto& loop : h->m_Loops)
	{
		// Flag 1 is an outer boundary. The polyline bit is not set, so the reader expects the list
		// of single edges that follows, and the count in code 93 has to match it.
		Int(92, 1);
		Int(93, static_cast<long>(loop.size()));
		for (const DAVARO_HATCHEDGE& e : loop)
		{
			if (e.nType == 0)
			{
				Int(72, 1);
				Dbl(10, e.p1.x);
				Dbl(20, e.p1.y);
				Dbl(11, e.p2.x);
				Dbl(21, e.p2.y);
			}
			else
			{
				Int(72, 2);
				Dbl(10, e.c.x);
				Dbl(20, e.c.y);
				Dbl(40, e.r);
				// Clockwise arcs are stored with mirrored angles, as the format asks.
				Dbl(50, e.bCCW ? e.a1 : 360.0 - e.a1);
				Dbl(51, e.bCCW ? e.a2 : 360.0 - e.a2);
				Int(73, e.bCCW ? 1 : 0);
			}
		}
		Int(97, 0);
	}
	Int(75, 0);
	Int(76, 1);
	if (!h->m_bSolid)
	{
		// A pattern is written as a single family of unbroken lines at 45 degrees plus the hatch
		// angle. Any name other than ANSI31 gets the spacing of 2.0.
		const bool ansi = Upper(static_cast<LPCTSTR>(h->m_sPattern)) == "ANSI31";
		const double space = (ansi ? kAnsi31Space : kIsoSpace) * h->m_dScale;
		const double a = (45.0 + h->m_dAngle) * kPi / 180.0;
		Dbl(52, h->m_dAngle);
		Dbl(41, h->m_dScale);
		Int(77, 0);
		Int(78, 1);
		Dbl(53, 45.0 + h->m_dAngle);
		Dbl(43, 0.0);
		Dbl(44, 0.0);
		// The offset from one line to the next stands at right angles to the lines. For ANSI31 at
		// scale 1 and angle 0 it is about (-2.245, 2.245), whose length is 3.175.
		Dbl(45, -space * std::sin(a));
		Dbl(46, space * std::cos(a));
		Int(79, 0);
	}
	Int(98, 0);
}

void CDxfWriter::Entity(const CDrawObject* p, const CDavaroBase&, unsigned long owner)
{
	switch (p->GetEttKind())
	{
	case ETT_LINE:
	{
		const CObLine* l = static_cast<const CObLine*>(p);
		EntHead("LINE", p, owner, "AcDbLine");
		Pt(10, l->m_SttPoint);
		Pt(11, l->m_EndPoint);
		break;
	}
	case ETT_POLYLINE:
	{
		const CObPolyLine* l = static_cast<const CObPolyLine*>(p);
		EntHead("LWPOLYLINE", p, owner, "AcDbPolyline");
		Int(90, static_cast<long>(l->m_Points.size()));
		Int(70, l->m_bClosed ? 1 : 0);
		Dbl(43, l->m_dWidth);
		// A lightweight polyline lies in one plane: the height of the first point holds for all,
		// and the z of the others is not written.
		if (!l->m_Points.empty() && l->m_Points[0].z != 0.0)
			Dbl(38, l->m_Points[0].z);
		for (const CVector& v : l->m_Points)
		{
			Dbl(10, v.x);
			Dbl(20, v.y);
		}
		break;
	}
	case ETT_TEXT: TextEnt(static_cast<const CObText*>(p), owner); break;
	case ETT_MTEXT:
	{
		const CObMText* t = static_cast<const CObMText*>(p);
		EntHead("MTEXT", p, owner, "AcDbMText");
		// Our point is the first line's baseline; the file's is the top left
		// corner, one text height above it.
		const double a = t->m_Style.m_dAngle * kPi / 180.0, h = t->m_Style.m_dHeight;
		// Moves the point by h along the text's up direction (-sin a, cos a). With height 3 and
		// angle 90, (10, 20) becomes (7, 20).
		Pt(10, t->m_Pos.x - h * std::sin(a), t->m_Pos.y + h * std::cos(a), t->m_Pos.z);
		Dbl(40, h);
		Dbl(41, t->m_dWidth);
		Int(71, 1);
		Int(72, 1);
		Str(1, t->m_sText);
		Style(t->m_Style.m_sStyle);
		if (t->m_Style.m_dAngle != 0.0)
			Dbl(50, t->m_Style.m_dAngle);
		break;
	}
	case ETT_ARC:
	{
		const CObArc* a = static_cast<const CObArc*>(p);
		if (a->m_dRatio != 1.0)
		{
			EntHead("ELLIPSE", p, owner, "AcDbEllipse");
			Pt(10, a->m_Center);
			const double m = a->m_dMajorAngle * kPi / 180.0;
			// The end of the major axis is given relative to the centre, not as a point of the
			// drawing.
			Pt(11, a->m_dRadius * std::cos(m), a->m_dRadius * std::sin(m), 0.0);
			Pt(210, 0, 0, 1);
			Dbl(40, a->m_dRatio);
			// An ellipse takes its limits in radians, while the ARC below takes degrees. The end
			// is start plus sweep, so it does not fall below the start when the arc passes 0
			// degrees: start 270 and sweep 180 give 270 to 450 degrees, about 4.71 to 7.85.
			Dbl(41, a->IsCircle() ? 0.0 : a->m_dStt * kPi / 180.0);
			Dbl(42, a->IsCircle() ? 2 * kPi : (a->m_dStt + a->GetSweep()) * kPi / 180.0);
			break;
		}
		if (a->IsCircle())
		{
			EntHead("CIRCLE", p, owner, "AcDbCircle");
			Pt(10, a->m_Center);
			Dbl(40, a->m_dRadius);
			if (a->m_bFill)
			{
				// A filled circle is the circle and a solid fill of it.
				CObHatch h;
				// Assigns only the common base part, so the fill gets the layer, colour and other
				// shared properties of the circle while the hatch fields remain its own.
				static_cast<CDrawObject&>(h) = *p;
				DAVARO_HATCHEDGE e;
				e.nType = 1;
				e.c = CDPoint(a->m_Center.x, a->m_Center.y);
				e.r = a->m_dRadius;
				e.a1 = 0.0;
				e.a2 = 360.0;
				h.m_Loops.push_back({e});
				h.m_bSolid = TRUE;
				HatchEnt(&h, owner);
			}
			break;
		}
		EntHead("ARC", p, owner, "AcDbCircle");
		Pt(10, a->m_Center);
		Dbl(40, a->m_dRadius);
		Tag(100, "AcDbArc");
		Dbl(50, a->m_dStt);
		Dbl(51, a->m_dEnd);
		break;
	}
	case ETT_SOLID:
	{
		const CObSolid* s = static_cast<const CObSolid*>(p);
		EntHead("SOLID", p, owner, "AcDbTrace");
		// The format's corner order is a zig-zag: 1, 2, 4, 3 of the outline.
		Pt(10, s->m_P[0]);
		Pt(11, s->m_P[1]);
		Pt(12, s->m_P[3]);
		Pt(13, s->m_P[2]);
		break;
	}
	case ETT_POINT:
	case ETT_OLEOBJ:
	case ETT_GLOBJECT:
	case ETT_PICTURE:
		// These kinds leave only their position in the file. The cast requires each of them to be
		// a CObPoint or derived from it.
		EntHead("POINT", p, owner, "AcDbPoint");
		Pt(10, static_cast<const CObPoint*>(p)->m_Pos);
		break;
	case ETT_HATCH: HatchEnt(static_cast<const CObHatch*>(p), owner); break;
	case ETT_ATTDEF:
	{
		const CObAttdef* a = static_cast<const CObAttdef*>(p);
		EntHead("ATTDEF", p, owner, "AcDbText");
		Pt(10, a->m_Pos);
		Dbl(40, a->m_dHeight);
		Str(1, a->m_sValue);
		if (a->m_Style.m_dAngle != 0.0)
			Dbl(50, a->m_Style.m_dAngle);
		Style(a->m_Style.m_sStyle);
		const long v = AttribAlign(a);
		Tag(100, "AcDbAttributeDefinition");
		// Without a prompt of its own the definition asks with its tag.
		Str(3, a->m_sPrompt.IsEmpty() ? a->m_sTag : a->m_sPrompt);
		Name(2, a->m_sTag);
		Int(70, 0);
		if (v)
			Int(74, v);
		break;
	}
	case ETT_INSERT:
	{
		const CObInsert* in = static_cast<const CObInsert*>(p);
		// Checked before EntHead, because tags once appended are not taken back. The attributes of
		// such an insert are left out with it.
		if (!m_BlockNames.count(static_cast<LPCTSTR>(in->m_sBlockName)))
			break;  // an insert of a missing block would damage the file
		EntHead("INSERT", p, owner, "AcDbBlockReference");
		// Announces that ATTRIB entities follow. The reader then collects them up to SEQEND, so
		// this flag, the attributes and the closing SEQEND belong together.
		if (!in->m_Attribs.empty())
			Int(66, 1);
		Name(2, in->m_sBlockName);
		Pt(10, in->m_Pos);
		Dbl(41, in->m_dScaleX);
		Dbl(42, in->m_dScaleY);
		Dbl(43, in->m_dScaleZ);
		Dbl(50, in->m_dRotation);
		if (in->m_Attribs.empty())
			break;
		for (const auto& a : in->m_Attribs)
		{
			EntHead("ATTRIB", a.get(), owner, "AcDbText");
			Pt(10, a->m_Pos);
			Dbl(40, a->m_dHeight);
			Str(1, a->m_sValue);
			if (a->m_Style.m_dAngle != 0.0)
				Dbl(50, a->m_Style.m_dAngle);
			Style(a->m_Style.m_sStyle);
			const long v = AttribAlign(a.get());
			Tag(100, "AcDbAttribute");
			Name(2, a->m_sTag);
			Int(70, 0);
			if (v)
				Int(74, v);
		}
		Tag(0, "SEQEND");
		Handle(NewHandle());
		Owner(owner);
		Tag(100, "AcDbEntity");
		Name(8, p->m_sLayer.IsEmpty() ? CString("0") : p->m_sLayer);
		break;
	}
	case ETT_BSPLINE:
	{
		const CObBSpline* s = static_cast<const CObBSpline*>(p);
		if (s->m_Control.size() < 2)
			break;
		EntHead("SPLINE", p, owner, "AcDbSpline");
		Pt(210, 0, 0, 1);
		Int(70, 8);
		const std::vector<double> k = s->GetKnots();
		// The degree follows from the counts: 8 knots and 4 control points give 8 - 4 - 1 = 3.
		Int(71, static_cast<long>(k.size() - s->m_Control.size() - 1));
		Int(72, static_cast<long>(k.size()));
		Int(73, static_cast<long>(s->m_Control.size()));
		Int(74, 0);
		for (double v : k)
			Dbl(40, v);
		for (const CVector& v : s->m_Control)
			Pt(10, v);
		break;
	}
	default: break;  // kinds without a DXF form (3-D solids, dimensions kept as entities)
	}
}

void CDxfWriter::Objects()
{
	Tag(0, "SECTION");
	Tag(2, "OBJECTS");
	// The root dictionary has to be the first object of the section; readers find groups and
	// layouts through it.
	Tag(0, "DICTIONARY");
	Handle(hRootDict);
	Owner(0);
	Tag(100, "AcDbDictionary");
	Int(281, 1);
	Tag(3, "ACAD_GROUP");
	Tag(350, Hex(hGroupDict));
	Tag(3, "ACAD_LAYOUT");
	Tag(350, Hex(hLayoutDict));

	Tag(0, "DICTIONARY");
	Handle(hGroupDict);
	Owner(hRootDict);
	Tag(100, "AcDbDictionary");
	Int(281, 1);

	Tag(0, "DICTIONARY");
	Handle(hLayoutDict);
	Owner(hRootDict);
	Tag(100, "AcDbDictionary");
	Int(281, 1);
	Tag(3, "Model");
	Tag(350, Hex(hModelLayout));
	Tag(3, "Layout1");
	Tag(350, Hex(hPaperLayout));

	auto layout = [&](unsigned long h, const char* name, int order, unsigned long rec) {
		Tag(0, "LAYOUT");
		Handle(h);
		Owner(hLayoutDict);
		Tag(100, "AcDbPlotSettings");
		Tag(1, "");
		Tag(4, "A3");
		Tag(6, "");
		Dbl(40, 7.5);
		Dbl(41, 20.0);
		Dbl(42, 7.5);
		Dbl(43, 20.0);
		Dbl(44, 420.0);
		Dbl(45, 297.0);
		Dbl(46, 0.0);
		Dbl(47, 0.0);
		Dbl(48, 0.0);
		Dbl(49, 0.0);
		Dbl(140, 0.0);
		Dbl(141, 0.0);
		Dbl(142, 1.0);
		Dbl(143, 1.0);
		Int(70, 688);
		Int(72, 1);
		Int(73, 0);
		Int(74, 5);
		Tag(7, "");
		Int(75, 16);
		Int(76, 0);
		Int(77, 2);
		Int(78, 300);
		Dbl(147, 1.0);
		Dbl(148, 0.0);
		Dbl(149, 0.0);
		Tag(100, "AcDbLayout");
		Tag(1, name);
		Int(70, 1);
		Int(71, order);
		Dbl(10, 0.0);
		Dbl(20, 0.0);
		Dbl(11, 420.0);
		Dbl(21, 297.0);
		Pt(12, 0, 0, 0);
		Pt(14, 0, 0, 0);
		Pt(15, 0, 0, 0);
		Dbl(146, 0.0);
		Pt(13, 0, 0, 0);
		Pt(16, 1, 0, 0);
		Pt(17, 0, 1, 0);
		Int(76, 0);
		// After the AcDbLayout marker, code 330 names the block record of the layout, not its
		// owner. It is the counterpart of code 340 in the block record, and the two must match.
		Tag(330, Hex(rec));
	};
	layout(hModelLayout, "Model", 0, hModelRecord);
	layout(hPaperLayout, "Layout1", 1, hPaperRecord);
	Tag(0, "ENDSEC");
}
}

// Asks for a file name if none is given, builds the complete text in memory and only then touches
// the disk. Each failure returns FALSE with the reason in m_sLastError; success clears it.
BOOL CDavaro::DxfOut(const CString& sFileIn)
{
	CString sFile = sFileIn;
	if (sFile.IsEmpty())
	{
		if (GetFileNameHook())
			sFile = GetFileNameHook()("DXF (*.dxf)|*.dxf");
		if (sFile.IsEmpty())
		{
			m_sLastError = "No file name was given.";
			return FALSE;
		}
	}
	if (IsAborted())
	{
		m_sLastError = "The drawing run was stopped.";
		return FALSE;
	}
	std::string data;
	try
	{
		data = CDxfWriter(*this, m_nDxfVer != 0).Build();
	}
	catch (const CDxfAborted&)
	{
		m_sLastError = "The drawing run was stopped.";
		return FALSE;
	}
	// Written beside the target and renamed over it, so a failure never
	// leaves a half-written file in place of a good one.
	const std::filesystem::path target(static_cast<LPCTSTR>(sFile));
	std::filesystem::path tmp = target;
	// Appended to the full name, so "a.dxf" is written as "a.dxf.part" in the same directory and
	// the rename need not cross file systems. An older file of that name is overwritten.
	tmp += ".part";
	// Binary mode keeps the line ends and the byte count exactly as built.
	FILE* f = std::fopen(tmp.c_str(), "wb");
	if (!f)
	{
		m_sLastError.Format("The file %s cannot be written.", static_cast<LPCTSTR>(sFile));
		return FALSE;
	}
	const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
	// fwrite may only have filled a buffer, so a full disk can show up as late as fclose. The file
	// is closed even after a failed write, before it is removed.
	const bool closed = std::fclose(f) == 0;
	std::error_code ec;
	if (!ok || !closed)
	{
		std::filesystem::remove(tmp, ec);
		m_sLastError.Format("The file %s could not be written completely.", static_cast<LPCTSTR>(sFile));
		return FALSE;
	}
	std::filesystem::rename(tmp, target, ec);
	if (ec)
	{
		// The removal overwrites ec, which is harmless as the rename's result has already been
		// tested. The overloads with an error code report failures without throwing.
		std::filesystem::remove(tmp, ec);
		m_sLastError.Format("The file %s cannot be replaced.", static_cast<LPCTSTR>(sFile));
		return FALSE;
	}
	m_sLastError = CString();
	return TRUE;
}
