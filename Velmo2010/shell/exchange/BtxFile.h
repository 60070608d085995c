#pragma once
// The bridge information text file (".btx"): the bridge texts, stations,
// spans and supports, girder lines, slab, cross section, barriers and the
// load data of the calculation, one value group per line, in code page 949
// with "\n" line ends and a last line "END" without one.  Lines whose first
// character (after trimming blanks, tabs and CR) is ";" are comments; the
// reader takes the data lines by their running number (the step).
//
// One grammar for writer and reader, in the reader's units: the file holds
// barrier, railing and added-load unit weights / 10000, walkway loads T1 and
// T2 / 0.01 and the railing-top forces / 10 of the stored values (the
// calculation data stores weights in N, heights and distances in mm, T1 and
// T2 in N/mm², forces in kN/m).  Reals are written with six significant
// digits when that reads back to the same number, else with the fewest more
// that do.
//
// Counts a file may give: spans 1 to 40, girders 1 to 20, cross-section
// nodes and barriers 0 to 30, added loads 0 to 100; a section whose count is
// 0 has no lines.  A file that ends before the attachment-load line without
// "END" is damaged; one that ends after it is complete.
//
// Calculation-data places the file reads and writes (one meaning per field):
//   left / right noise wall      m_PartTable[0 / 1]: m_nSoundWall, m_dSoundWall[0] weight,
//                                [1] height, [2] loading distance
//   left / right railing         m_nRailing, m_dRailing[0] weight, [2] height, [1] distance
//   left / right walkway         m_nSidewalk, m_dSidewalk[1] T1, [2] T2, m_dSidewalkH1 H1 (mm),
//                                railing-top forces m_PartData[p].m_dValue7[6] horizontal,
//                                [5] vertical (kN/m)
//   crowd loads left / right     m_PartTable[0 / 1].m_nCrowdLoad
//   centre radius (m)            m_PartData[2].m_dValue18[3]
//   added loads present          m_nAfterMedian[0]
//   lateral-distribution place   m_nBeforePlace[0] (the lateral-distribution run position)
//   kerbless end treatment       m_nBeforeLane[0]
//   wind load applied            m_nBeforeLane[1]
//   DB load from the kerb (m)    m_dBeforeLaneWidth
//   user lane width (m)          m_dLaneWidth
//   attachment load              m_dValue10[1]

#include <mfc/Afx.h>

#include <string>

class CDataManage;

namespace velmo_btx
{
constexpr long kMaxSpans = 40;
constexpr long kMaxGirders = 20;
constexpr long kMaxNodes = 30;
constexpr long kMaxWalls = 30;
constexpr long kMaxAddLoads = 100;
// The step of the attachment-load line: a file ending after it is complete.
constexpr int kLastStep = 34;

// The whole file as code-page-949 bytes.  FALSE, with sMsg naming the field,
// when a text cannot be carried by the grammar (a value that begins with
// ";", is "END", holds a line break, has blanks at either end or a
// character code page 949 lacks; the same for the path of the first line).
BOOL WriteText(CDataManage* pData, const CString& sPath, std::string& out, CString& sMsg);

// The reading of one file: the data lines in order, by step.
class CReader
{
public:
	explicit CReader(CDataManage* pData) : m_pData(pData) {}

	// Applies one trimmed data line; FALSE when the line is damaged (a count
	// out of range, a real that is not finite, ...), with the reason.
	BOOL ParseLine(const CString& sLine, CString& sMsg);
	int GetStep() const { return m_nStep; }
	// TRUE once the attachment-load line has been read.
	BOOL IsComplete() const { return m_nStep > kLastStep; }

private:
	CDataManage* m_pData;
	int m_nStep = 0;
	long m_nIndex = 0;  // running index of a counted section
	long m_nCount = 0;  // its length
	void Advance(int nNext);
	void EnterCounted(int nStep, long nCount);
};

// Trims blanks, tabs and CR at both ends.
CString TrimLine(const CString& s);
// The ".lin" beside a ".btx": its final ".btx" replaced, else ".lin" appended.
CString LinPathOf(const CString& sBtxPath);
// The name the export proposes: the project's path with its final ".brp"
// replaced by ".btx"; untitled, the title cut before its first of " #%;/\"
// with ".btx" appended.
CString ProposedBtxName(const CString& sPathName, const CString& sTitle);
// The number text: six significant digits when they read back to the same
// double, else the fewest more that do.
std::string FormatReal(double d);
}  // namespace velmo_btx
