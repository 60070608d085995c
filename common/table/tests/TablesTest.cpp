#include "common/table/CommaText.h"
#include "common/table/GridStringMatrix.h"
#include "common/table/MatrixPoint.h"
#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{

std::vector<CString> Items(const CStringArray& arr)
{
	std::vector<CString> out;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		out.push_back(arr.GetAt(i));
	return out;
}

} // namespace

TEST(SplitCommaTextTest, Cases)
{
	struct Case
	{
		const char* text;
		const char* cutAt;
		BOOL bSkipEmpty;
		BOOL bResult;
		std::vector<CString> items;
	};
	const Case cases[] = {
		{ "a, b,,c", "", FALSE, TRUE, { "a", "b", "", "c" } },
		{ "a,b,", "", FALSE, TRUE, { "a", "b", "" } },
		{ " , ", "", FALSE, TRUE, { "", "" } },
		{ " , ", "", TRUE, TRUE, {} },
		{ "A // B,C", "//", FALSE, TRUE, { "A" } },
		{ "강관       ,  KS D 3566,  SPS41        ", "//", FALSE, TRUE, { "강관", "KS D 3566", "SPS41" } },
		{ "   ", "", FALSE, FALSE, { "keep" } },
		{ "// only a comment", "//", FALSE, FALSE, { "keep" } },
	};
	for (const Case& c : cases)
	{
		CStringArray items;
		items.Add("keep");
		EXPECT_EQ(SplitCommaText(items, c.text, ',', c.cutAt, c.bSkipEmpty), c.bResult) << c.text;
		EXPECT_EQ(Items(items), c.items) << c.text;
	}
}

TEST(FindTextSectionTest, Ranges)
{
	CStringArray lines;
	for (const char* s : { "[A]", "a1", "a2", "[B]", "b1", "[C]" })
		lines.Add(s);
	EXPECT_EQ(FindTextSection(lines, "[A]"), std::make_pair(1, 2));
	EXPECT_EQ(FindTextSection(lines, "[B]"), std::make_pair(4, 4));
	// Header on the last line: the range starts and ends at the line count.
	EXPECT_EQ(FindTextSection(lines, "[C]"), std::make_pair(6, 6));
	EXPECT_EQ(FindTextSection(lines, "[Z]"), std::make_pair(6, 6));
}

TEST(StringMatrixTest, EditingAndNumbers)
{
	CStringMatrix m(2, 3, "x");
	m(0, 1) = "1.5";
	m.SetDouble(1, 2, 0.5, -1);
	EXPECT_STREQ(m(1, 2), "0.5");
	m.SetDouble(1, 2, 0.5, 2);
	EXPECT_STREQ(m.GetTextMatrix(1, 2), "0.50");
	EXPECT_EQ(m.GetTextMatrixDouble(0, 1), 1.5);

	m.InsertRow(m.GetRows() - 1);
	ASSERT_EQ(m.GetRows(), 3);
	EXPECT_STREQ(m(2, 0), "");
	EXPECT_STREQ(m(1, 2), "0.50");
	m.InsertRow(-1);
	EXPECT_STREQ(m(0, 0), "");
	EXPECT_STREQ(m(1, 1), "1.5");
	m.InsertColumn(0);
	ASSERT_EQ(m.GetCols(), 4);
	EXPECT_STREQ(m(1, 1), "");
	EXPECT_STREQ(m(1, 2), "1.5");
	m.DeleteColumn(1);
	m.DeleteRow(0);
	EXPECT_STREQ(m(0, 1), "1.5");
	EXPECT_EQ(m.GetRows(), 3);

	CStringMatrix row(1, 5, "0");
	row(0, 2) = "7";
	row(0, 3) = "abc";
	row(0, 4) = "-1";
	EXPECT_EQ(row.FindNumberColumn(0, TRUE), 2);
	EXPECT_EQ(row.FindNumberColumn(0, FALSE), 4);
	CStringMatrix zeros(1, 3, "0");
	EXPECT_EQ(zeros.FindNumberColumn(0, TRUE), 0);

	CStringMatrix empty;
	empty.DeleteRow(0);
	EXPECT_TRUE(empty.IsEmpty());
	CStringMatrix copy(m);
	EXPECT_TRUE(copy == m);
	copy(0, 0) = "changed";
	EXPECT_FALSE(copy == m);
}

TEST(GridStringMatrixTest, PropertiesAndRoundTrip)
{
	CGridStringMatrix g;
	g.SetSize(2, 3);
	EXPECT_EQ(g.GetColumnFormat(2), 9u);
	EXPECT_EQ(g.GetRowHeight(1), 225u);
	EXPECT_EQ(g.GetColumnWidth(0), 900u);
	g(0, 0) = "거더";
	g(1, 2) = "1200";
	g.SetColumnFormat(1, 5);
	g.SetRowHeight(0, 300);
	g.SetColumnWidth(2, 1500);

	CGridStringMatrix loaded;
	LoadBytes(StoreBytes([&](CArchive& ar) { g.Serialize(ar); }), [&](CArchive& ar) { loaded.Serialize(ar); });
	EXPECT_TRUE(loaded == g);
	EXPECT_STREQ(loaded(0, 0), "거더");
	EXPECT_EQ(loaded.GetColumnWidth(2), 1500u);

	CGridStringMatrix copy;
	copy = g;
	EXPECT_TRUE(copy == g);
	copy.SetRowHeight(1, 1);
	EXPECT_FALSE(copy == g);
	copy.SetSize(2, 3);
	EXPECT_EQ(copy.GetRowHeight(0), 225u);
	EXPECT_STREQ(copy(0, 0), "");
}

TEST(GridStringMatrixTest, ArraysCarryObjectTags)
{
	CGridStringMatrix g;
	g.SetSize(1, 1);
	g(0, 0) = "A";
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { g.Serialize(ar); });

	std::vector<BYTE> expected = {
		1, 0, 0, 0, 1, 0, 0, 0,  // rows, cols
		1, 'A',                  // the one cell
		0, 0, 0, 0,              // retired item
		// formats: new-class tag, schema, name length, class name, count, value
		0xFF, 0xFF, 0x00, 0x00, 11, 0, 'C', 'D', 'W', 'o', 'r', 'd', 'A', 'r', 'r', 'a', 'y', 1, 0, 9, 0, 0, 0,
		// heights and widths: the class by its index (0x8000 | 1), count, value
		0x01, 0x80, 1, 0, 225, 0, 0, 0,
		0x01, 0x80, 1, 0, 0x84, 0x03, 0, 0,
	};
	EXPECT_EQ(bytes, expected);
}

TEST(GridStringMatrixTest, DamagedArraysAreRefused)
{
	CGridStringMatrix g;
	g.SetSize(1, 2);
	std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { g.Serialize(ar); });
	// Cut inside the property arrays.
	bytes.resize(bytes.size() - 6);
	CGridStringMatrix loaded;
	EXPECT_EQ(LoadErrorCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::endOfFile);

	// Property arrays that do not fit the table (one column stored, two declared).
	CGridStringMatrix other;
	other.SetSize(1, 1);
	std::vector<BYTE> mismatched = StoreBytes([&](CArchive& ar) { other.Serialize(ar); });
	mismatched[4] = 2;
	mismatched.insert(mismatched.begin() + 9, 0);  // a second, empty cell
	EXPECT_EQ(LoadErrorCause(mismatched, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::badData);
}

TEST(GridStringMatrixTest, SharedArrayReferenceIsRefused)
{
	CGridStringMatrix g;
	g.SetSize(1, 1);
	g(0, 0) = "A";
	const std::vector<BYTE> one = StoreBytes([&](CArchive& ar) { g.Serialize(ar); });

	// A second table whose format array points back at the first table's
	// (object 2 of the archive): each table owns its arrays, so this can only
	// be damage, and taking it would give one array two owners.
	std::vector<BYTE> bytes = one;
	const std::vector<BYTE> second = {
		1, 0, 0, 0, 1, 0, 0, 0, 1, 'A', 0, 0, 0, 0,
		0x02, 0x00,
		0x01, 0x80, 1, 0, 225, 0, 0, 0,
		0x01, 0x80, 1, 0, 0x84, 0x03, 0, 0,
	};
	bytes.insert(bytes.end(), second.begin(), second.end());

	CGridStringMatrix first, other;
	EXPECT_EQ(LoadErrorCause(bytes, [&](CArchive& ar) { first.Serialize(ar); other.Serialize(ar); }),
		CArchiveException::badData);
}

TEST(MatrixPointTest, SizesAndEquality)
{
	CMatrixPoint m;
	m.SetSize(0, 5);
	EXPECT_TRUE(m.IsEmpty());
	CMatrixPoint a(2, 2, CDPoint(1, 2));
	a.SetAt(1, 1, CDPoint(3, 4));
	EXPECT_EQ(a(1, 1), CDPoint(3, 4));
	EXPECT_EQ(a.GetAt(0, 1), CDPoint(1, 2));
	CMatrixPoint b(a);
	EXPECT_TRUE(b == a);
	b(0, 0) = CDPoint(0, 0);
	EXPECT_FALSE(b == a);
	b.SetSize(2, 2);
	EXPECT_EQ(b(1, 1), CDPoint(0, 0));
}

TEST(GridStringMatrixTest, DimensionsNoFileCanHoldAreRefusedAtOnce)
{
	// A record whose dimensions would size the per-column or per-row
	// properties beyond what the rest of the file can hold is damage: it is
	// refused before anything is sized, and the table keeps what it had.
	CGridStringMatrix kept;
	kept.SetSize(2, 3);
	kept(1, 2) = "7.5";
	kept.SetColumnWidth(2, 1200);
	const CGridStringMatrix before = kept;
	auto record = [](int rows, int cols, int extraBytes) {
		std::vector<BYTE> b(8 + static_cast<size_t>(extraBytes), 0);
		std::memcpy(b.data(), &rows, 4);
		std::memcpy(b.data() + 4, &cols, 4);
		return b;
	};
	struct Case
	{
		const char* name;
		std::vector<BYTE> bytes;
	} cases[] = {
		{"no rows and 2^31 - 1 columns", record(0, 0x7FFFFFFF, 0)},
		{"no rows and a million columns", record(0, 1 << 20, 0)},
		{"no rows and 1000 columns, 100 bytes left", record(0, 1000, 100)},
		{"2^31 - 1 rows and no columns", record(0x7FFFFFFF, 0, 0)},
		{"a thousand rows and no columns, 100 bytes left", record(1000, 0, 100)},
		{"negative columns", record(0, -1, 16)},
		{"a table of more cells than bytes", record(100, 100, 5000)},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		CGridStringMatrix loaded = kept;
		EXPECT_EQ(LoadErrorCause(c.bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::badData);
		EXPECT_TRUE(loaded == before);
	}
}
