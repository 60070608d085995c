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

	// A new line parallel to line nLine at the lateral distance dDis (mm,
	// left negative), named sName and laid out; the source keeps its place.
	// The IP polygon is moved by dDis, each radius grows or shrinks by dDis
	// with the side the curve turns to, and transitions keep the arc's shift
	// from its tangents, so a copy of straights and arcs is the exact
	// parallel and a copy with transitions follows it within millimetres.  The profile, ground and
	// superelevation are copied unchanged.  Null, with sMsg naming the
	// fault, for a line outside the set or an offset the alignment cannot
	// take (across the centre of a curve, a polygon that doubles back).
	std::unique_ptr<CLineInfo> GetLineByOffset(long nLine, double dDis, const CString& sName, CString& sMsg) const;
	// Appends a line to the set; its index, or -1 when the set is full (or
	// the line is null), the line then being dropped.
	long AddLineInfo(std::unique_ptr<CLineInfo> pLine);
	// Removes line i (1 .. GetLinesu() - 1; the main line 0 stays); the lines
	// after it move down one index.  FALSE for any other index.  The caller
	// makes sure no girder still points at the line.
	BOOL DeleteLineInfo(long i);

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
