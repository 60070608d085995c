#pragma once
// The alignment set of a project: the main alignment (this object, line 0)
// and further named alignments (girder lines "G%d" and the like).
//
// Archive (project body and ".lin" file; little-endian): int32 version, then
// the project name, int32 number of lines, then the input records of every
// line in order (CLineInfo::SerializeLine).  Layouts are never stored: they
// are rebuilt by SetDataIp.  Loading reads into a new set and takes it over
// only when every record was read, so a damaged archive leaves the set as it
// was; line objects keep their addresses (girders hold pointers to them).

#include <Trasso/LineInfo.h>

class CLineInfoApp : public CLineInfo
{
public:
	static constexpr int kVersion = 1;
	// An archive naming more lines is damaged.
	static constexpr long kMaxLines = 1000;

	CLineInfoApp();
	~CLineInfoApp() override;

	// Makes the set hold nQty lines (at least 1); lines from index nStt on
	// are emptied (NewDocument), lines before it keep their input.
	void MakeLineInfo(long nStt, long nQty);
	long GetLinesu() const { return 1 + static_cast<long>(m_lines.size()); }
	// Line i (0 is this object), or null outside the set.
	CLineInfo* GetLine(long i) const;
	// The coordinate crosses of DrawCoordinate over the extent of every line
	// of the set together; nFlag 1 writes the coordinate texts.
	void DrawCoordinateMulti(CDavaro* pDom, double dValue, long nFlag) const;

	// Lays out every line; FALSE with the faults of the lines that failed.
	BOOL SetDataIp(CString& sMsg) override;

	void Serialize(CArchive& ar);

	// The ".lin" file.  Reading takes the file over only when it was read
	// whole and every line lays out; otherwise the set stays as it was and
	// sMsg names the fault.  Writing goes to a side file first and replaces
	// the target only when complete.
	BOOL ReadLineFile(const CString& sPath, CString& sMsg);
	BOOL WriteLineFile(const CString& sPath, CString& sMsg);

private:
	std::vector<std::unique_ptr<CLineInfo>> m_lines;  // lines 1 ..

	void Store(CArchive& ar);
	void Load(CArchive& ar);
	BOOL ReadLineFileInto(const CString& sPath, CString& sMsg);
	void TakeOverInput(const CLineInfoApp& src);
};
