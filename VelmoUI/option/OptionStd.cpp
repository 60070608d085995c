#include "VelmoUI/option/OptionStd.h"

#include <mfc/DWord64.h>

#include <initializer_list>
#include <mfc/RecordVersion.h>

namespace velmo_option_std
{
// A new store's sheet-family word lists hold one word per family.
constexpr int kSheetFamilyCount = 18;
// Archives before version 14 carry a camber table row height that the camber
// table does not use; it is replaced by 1.0.
constexpr int kCamberRowHeightVersion = 14;
// Versions grow by one with each layout change; a first word beyond this is
// not a version but the bytes of some other file.
constexpr int kForeignVersion = 0xFFFF;

void SetDefault(int& f, long long v) { f = (int)v; }
void SetDefault(uint64_t& f, unsigned long long v) { f = v; }
void SetDefault(double& f, double v) { f = v; }
void SetDefault(CString& f, const char* v) { f = v; }
void SetDefault(CWordArray& f, int v)
{
	f.RemoveAll();
	for (int k = 0; k < kSheetFamilyCount; ++k)
		f.Add((WORD)v);
}
void SetDefault(CDoubleArray& f, std::initializer_list<double> v)
{
	for (double d : v)
		f.Add(d);
}

void Write(CArchive& ar, int& v) { ar << v; }
void Write(CArchive& ar, uint64_t& v) { SerializeDWORD64(ar, v); }
void Write(CArchive& ar, double& v) { ar << v; }
void Write(CArchive& ar, CString& v) { ar << v; }
void Write(CArchive& ar, CWordArray& v) { v.Serialize(ar); }
void Write(CArchive& ar, CDoubleArray& v)
{
	ar << (int)v.GetSize();
	for (INT_PTR k = 0; k < v.GetSize(); ++k)
		ar << v[k];
}

void Read(CArchive& ar, int& v) { ar >> v; }
void Read(CArchive& ar, uint64_t& v) { SerializeDWORD64(ar, v); }
void Read(CArchive& ar, double& v) { ar >> v; }
void Read(CArchive& ar, CString& v) { ar >> v; }
void Read(CArchive& ar, CWordArray& v) { v.Serialize(ar); }
// The list takes the archive's count: new values are appended, surplus ones
// deleted.  A count beyond the bytes left is damage, not a list to allocate.
void Read(CArchive& ar, CDoubleArray& v)
{
	int n = 0;
	ar >> n;
	LONGLONG nMax = COptionStd::kMaxScaleCount;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / 8) < nMax)
		nMax = (LONGLONG)(left / 8);
	ar.CheckCount(n, nMax);
	v.SetSize(n);
	for (int k = 0; k < n; ++k)
		ar >> v[k];
}

template <class T> void Copy(T& f, const T& src) { f = src; }
void Copy(CWordArray& f, const CWordArray& src) { f.Copy(src); }
} // namespace velmo_option_std

#define VELMO_OPTION_GEN_GEN(stmt) stmt;
#define VELMO_OPTION_GEN_BM(stmt)
#define VELMO_OPTION_GEN_PAGE(stmt)
#define VELMO_OPTION_BM_GEN(stmt)
#define VELMO_OPTION_BM_BM(stmt) stmt;
#define VELMO_OPTION_BM_PAGE(stmt)

COptionStd::COptionStd()
{
	m_nCurPage = 0;
	InitOptionGeneral();
	InitOptionBM();
}

COptionStd::~COptionStd() = default;

void COptionStd::InitOptionGeneral()
{
#define VELMO_OPTION_INIT(kind, name, ver, group, ...) \
	VELMO_OPTION_GEN_##group(velmo_option_std::SetDefault(name, {__VA_ARGS__}))
	VELMO_OPTION_FIELDS(VELMO_OPTION_INIT)
#undef VELMO_OPTION_INIT
}

void COptionStd::InitOptionBM()
{
#define VELMO_OPTION_INIT(kind, name, ver, group, ...) \
	VELMO_OPTION_BM_##group(velmo_option_std::SetDefault(name, {__VA_ARGS__}))
	VELMO_OPTION_FIELDS(VELMO_OPTION_INIT)
#undef VELMO_OPTION_INIT
}

void COptionStd::CopyArchivedFrom(const COptionStd& src)
{
	if (&src == this)
		return;
#define VELMO_OPTION_COPY(name, ver) velmo_option_std::Copy(name, src.name);
	VELMO_OPTION_ARCHIVE(VELMO_OPTION_COPY)
#undef VELMO_OPTION_COPY
}

double COptionStd::GetScaleAt(const CDoubleArray& arr, int row, double dDefault)
{
	if (row < 0 || row >= arr.GetSize())
		return dDefault;
	const double d = arr[row];
	return d > 0.0 ? d : dDefault;
}

void COptionStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion;
#define VELMO_OPTION_WRITE(name, ver) velmo_option_std::Write(ar, name);
		VELMO_OPTION_ARCHIVE(VELMO_OPTION_WRITE)
#undef VELMO_OPTION_WRITE
		return;
	}
	// Into a copy first: a read that fails half-way leaves this store as it
	// was (fields an older archive lacks keep this store's values).
	COptionStd read;
	read.CopyArchivedFrom(*this);
	read.ReadArchive(ar);
	CopyArchivedFrom(read);
}

void COptionStd::ReadArchive(CArchive& ar)
{
	int nVersion = 0;
	ar >> nVersion;
	// A negative version, or one no later release could have reached, is
	// not a drawing option archive at all (text or another program's file);
	// a version above ours is a later program's layout and is refused.
	if (nVersion < 0 || nVersion > velmo_option_std::kForeignVersion)
		AfxThrowArchiveException(CArchiveException::badIndex, NULL,
		                         "The first four bytes are not a drawing option version: not a drawing option file.");
	AfxCheckRecordVersion(nVersion, kVersion, "COptionStd");
#define VELMO_OPTION_READ(name, ver) \
	if (nVersion >= (ver))           \
		velmo_option_std::Read(ar, name);
	VELMO_OPTION_ARCHIVE(VELMO_OPTION_READ)
#undef VELMO_OPTION_READ
	if (nVersion < velmo_option_std::kCamberRowHeightVersion)
		m_dCamberTableRowHeight = 1.0;
}
