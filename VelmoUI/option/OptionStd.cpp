#include "VelmoUI/option/OptionStd.h"

namespace
{
enum Kind : char
{
	kString = 'S',
	kInt = 'I',
	kDouble = 'D',
	kWords = 'W',
	kScales = 'L',
	kFlags64 = 'F'
};

struct ItemDef
{
	Kind kind;
	int nCount;
	int nFromVersion;
};

// The archive of version 17, item by item (count of values, first version
// that reads it).  Writing never branches on the version.
const ItemDef kItems[] = {
    {kString, 5, 0},   {kInt, 1, 0},     {kString, 1, 0},  {kInt, 1, 15},    {kWords, 1, 0},   {kWords, 1, 0},
    {kInt, 26, 0},     {kInt, 2, 0},     {kInt, 2, 0},     {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 6, 0},
    {kScales, 1, 0},   {kFlags64, 4, 0}, {kInt, 11, 0},    {kInt, 1, 7},     {kInt, 16, 0},    {kInt, 1, 0},
    {kInt, 4, 0},      {kScales, 1, 0},  {kInt, 1, 0},     {kInt, 1, 4},     {kFlags64, 4, 0}, {kInt, 13, 0},
    {kScales, 1, 0},   {kInt, 9, 0},     {kScales, 1, 0},  {kInt, 11, 0},    {kDouble, 2, 0},  {kInt, 14, 0},
    {kDouble, 3, 0},   {kInt, 8, 0},     {kInt, 5, 0},     {kInt, 4, 0},     {kInt, 1, 0},     {kScales, 1, 0},
    {kInt, 1, 0},      {kInt, 1, 11},    {kInt, 2, 0},     {kInt, 6, 1},     {kDouble, 2, 10}, {kInt, 1, 10},
    {kInt, 1, 10},     {kInt, 1, 0},     {kInt, 4, 0},     {kInt, 1, 0},     {kInt, 2, 0},     {kInt, 2, 0},
    {kDouble, 3, 0},   // camber scales and table row height (see kCamberItem)
    {kInt, 1, 0},      {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 2, 0},     {kInt, 1, 0},
    {kInt, 10, 0},     {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 1, 0},     {kInt, 7, 0},
    {kInt, 11, 0},     {kInt, 5, 1},     {kInt, 6, 0},     {kScales, 1, 0},  {kInt, 1, 0},     {kInt, 1, 0},
    {kInt, 3, 0},      {kInt, 1, 0},     {kInt, 9, 0},     {kDouble, 2, 0},  {kInt, 14, 0},    {kDouble, 5, 0},
    {kInt, 1, 9},      {kDouble, 4, 9},  {kInt, 1, 9},     {kInt, 16, 0},    {kInt, 1, 0},     {kInt, 1, 0},
    {kInt, 2, 0},      {kDouble, 5, 0},  {kInt, 22, 2},    {kDouble, 11, 2}, {kInt, 5, 2},     {kDouble, 3, 2},
    {kInt, 6, 2},      {kInt, 4, 3},     {kDouble, 2, 3},  {kInt, 1, 3},     {kInt, 1, 5},     {kDouble, 3, 5},
    {kInt, 1, 6},      {kInt, 20, 8},    {kInt, 2, 8},     {kInt, 3, 8},     {kDouble, 24, 8}, {kInt, 1, 8},
    {kInt, 1, 8},      {kInt, 5, 8},     {kInt, 5, 12},    {kDouble, 1, 16}, {kDouble, 3, 12}, {kInt, 1, 13},
    {kInt, 1, 17},
};
constexpr size_t kItemCount = sizeof(kItems) / sizeof(kItems[0]);
// The camber doubles; archives before version 14 get a row height of 1.0.
constexpr size_t kCamberItem = 48;
constexpr int kCamberRowHeightVersion = 14;

void ReadScales(CArchive& ar, std::vector<double>& d)
{
	int n = 0;
	ar >> n;
	LONGLONG nMax = COptionStd::kMaxScaleCount;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / 8) < nMax)
		nMax = (LONGLONG)(left / 8);
	ar.CheckCount(n, nMax);
	d.resize((size_t)n);
	for (double& v : d)
		ar >> v;
}
}

COptionStd::COptionStd() : m_items(kItemCount)
{
	for (size_t k = 0; k < kItemCount; ++k)
	{
		Item& it = m_items[k];
		switch (kItems[k].kind)
		{
		case kString: it.s.resize((size_t)kItems[k].nCount); break;
		case kInt: it.i.resize((size_t)kItems[k].nCount); break;
		case kFlags64: it.i.resize((size_t)kItems[k].nCount * 2); break;
		case kDouble: it.d.resize((size_t)kItems[k].nCount); break;
		default: break;
		}
	}
	m_items[0].s[1] = "C:\\VelmoWork\\DGK_Sample\\Default.dgk";
	// The general pages' defaults.
	m_bGenTitleNumber() = 1;
	for (int n = 0; n < 18; ++n)
	{
		m_items[4].w.Add(0);
		m_items[5].w.Add(1);
	}
	static const int kGeneralSwitches[26] = {0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1,
	                                         1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1};
	for (int n = 0; n < 26; ++n)
		GeneralSwitch(n) = kGeneralSwitches[n];
	m_bGeneralJijumSymbol() = 1;
	m_bGeneralJijumSimple() = 1;
	m_bGeneralJongLevel() = 1;
	m_bGeneralPlanLineInfo() = 1;
	m_bGeneralTextStationJong() = 1;
	m_bGeneralPyungDimNormal() = 1;
	m_nGeneralOutUnitCount() = 1;
	m_arrGeneralScale() = {100, 50, 800, 800};
	SetGenDim(0, 0x2088);
	SetGenDim(1, 0x10C);
	SetGenDim(2, 0x2202);
	SetGenDim(3, 0x1400);
	m_items[kCamberItem].d[2] = 1.0;
}

COptionStd::~COptionStd() = default;

void COptionStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion;
		for (size_t k = 0; k < kItemCount; ++k)
		{
			Item& it = m_items[k];
			switch (kItems[k].kind)
			{
			case kString:
				for (const CString& s : it.s)
					ar << s;
				break;
			case kInt:
			case kFlags64:
				for (int v : it.i)
					ar << v;
				break;
			case kDouble:
				for (double v : it.d)
					ar << v;
				break;
			case kWords: it.w.Serialize(ar); break;
			case kScales:
				ar << (int)it.d.size();
				for (double v : it.d)
					ar << v;
				break;
			}
		}
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	if (nVersion < 0)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "drawing option version");
	for (size_t k = 0; k < kItemCount; ++k)
	{
		if (nVersion < kItems[k].nFromVersion)
			continue;
		Item& it = m_items[k];
		switch (kItems[k].kind)
		{
		case kString:
			for (CString& s : it.s)
				ar >> s;
			break;
		case kInt:
		case kFlags64:
			for (int& v : it.i)
				ar >> v;
			break;
		case kDouble:
			for (double& v : it.d)
				ar >> v;
			break;
		case kWords: it.w.Serialize(ar); break;
		case kScales: ReadScales(ar, it.d); break;
		}
		if (k == kCamberItem && nVersion < kCamberRowHeightVersion)
			it.d[2] = 1.0;
	}
}
