#pragma once
// The export object of the bridge information for the abutment and pier
// product; the document owns one.  It holds the texts, the converter that
// fills the common bridge data, the bearing reactions and the two lists of
// earthquake records, and writes them as one ".zrv" file:
//
//   int32 version (1); the texts (project, owner, constructor, site,
//   designer, line direction and reverse direction, int32 line count,
//   software name, bridge name); the alignment set's own archive; the
//   common bridge data (supports with bearings, segment with spans, beams
//   and sections, cross section with its walls, each record starting with
//   its int32 version); int32 count and the reactions as handed over
//   (support, side, bearing, eight reals); int32 count and the diaphragm
//   records; int32 count and the cross-beam records.
//
// What each converter setter fills of the common data is written beside it.

#include <Pontavo/PontavoData.h>

#include <mfc/Afx.h>

#include <functional>
#include <memory>
#include <vector>

class CLineInfoApp;

// The converter's face of one support line.
class CConvertJijumData
{
public:
	explicit CConvertJijumData(CJijumData* p) : m_p(p) {}
	CJijumData* GetJijumData() const { return m_p; }
	// m_nQtyGirder[0], [1]
	BOOL SetQtyGirder(long n0, long n1);
	// m_dDisGirderFrLine[0][j], [1][j]
	BOOL SetDisGirderFrLine(long j, double d0, double d1);
	// m_xyBearing[nSide][j] of both sides where the side has bearing j
	BOOL SetXyBearing(long j, long nUnused, CDPoint p0, CDPoint p1);
	// the bearing counts of both sides (SetQtyBearing of the record)
	BOOL SetQtyBearing(long n0, long n1);
	long GetQtyBearing(long nSide) const { return m_p->GetQtyBearing(nSide); }
	// m_strName
	BOOL SetNameJijum(const CString& s);
	// m_dAngle (degrees)
	BOOL SetAngleJijum(double dDeg);
	// m_dLenUgan[0], [1]
	BOOL SetdLenUgan(double d0, double d1);
	// m_nTypeGirder[0], [1]
	BOOL SetTypeGirder(long n0, long n1);
	// m_dLenSlabToGirder[0], [1]
	BOOL SetLenSlabToGirder(double d0, double d1);
	// m_dLenGirderToShoe[0], [1]
	BOOL SetLenGirderToShoe(double d0, double d1);
	// m_dStation
	BOOL SetStationJijum(double d);
	// m_dLenShoeToShoe
	BOOL SetLenShoeToShoeUseOnlyInput(double d);
	// m_nKind (0 abutment, 1 pier)
	BOOL SetTypeAbutPier(long n);
	long GetTypeAbutPier() const { return m_p->m_nKind; }
	// m_nTypeJijum: 2 single start, 3 single end, 4 continuous
	BOOL SetTypeConnect(long n);
	// m_dDisSlabFrLine[0] (left edge, both entries)
	BOOL SetDisSlabLeftFrLine(double d0, double d1);
	// m_dDisSlabFrLine[1] (right edge, both entries)
	BOOL SetDistSlabRightFrLine(double d0, double d1);

private:
	CJijumData* m_p;
};

class CConvertSegData
{
public:
	explicit CConvertSegData(CSegData* p) : m_p(p) {}
	BOOL SetBri(long n);          // m_nBri
	BOOL SetJijumStt(long n);     // m_nJijumStt
	BOOL SetJijumEnd(long n);     // m_nJijumEnd
	BOOL SetNameSeg(const CString& s);  // m_strName
	BOOL SetTypeGirder(long n);   // m_nTypeGirder

private:
	CSegData* m_p;
};

class CConvertSpanData
{
public:
	explicit CConvertSpanData(CSpanData* p) : m_p(p) {}
	CSpanData* GetSpanData() const { return m_p; }

private:
	CSpanData* m_p;
};

class CConvertHDanData
{
public:
	explicit CConvertHDanData(CHDanData* p) : m_p(p) {}
	BOOL SetQtyHDan(long n);                 // m_nQtyHDan (0 to 30)
	BOOL SetQtyRail(long n);                 // m_nQtyRail
	BOOL SetHeightDosangUnderTie(double d);  // m_dHeightDosangUnderTie
	BOOL SetLevelFrRoadCenterToEdge(long n); // m_nLevelFrRoadCenterToEdge
	BOOL SetThickPavement(double d);         // m_dThickPavement
	BOOL SetThickSlabStd(double d);          // m_dThickSlabStd
	BOOL SetDistThickSlabStd(double d);      // m_dDistThickSlabStd
	BOOL SetApplyLineSlope(long n);          // m_nApplyLineSlope
	BOOL SetLengthHDan(long i, double d);    // m_dLengthHDan[i]
	BOOL SetLevelHDan(long i, long n);       // m_nLevelHDan[i]
	BOOL SetSlopeHDan(long i, double d);     // m_dSlopeHDan[i]
	// m_nTypeHDan[i]; a barrier type (not 0) puts the node's wall in use
	BOOL SetTypeHDan(long i, long n);

private:
	CHDanData* m_p;
};

// Fills the common bridge data.
class CConvertPontavo
{
public:
	CConvertPontavo();
	CPontavoData* GetPontavoData() { return &m_Data; }
	BOOL SetLineInfoApp(CLineInfoApp* p);    // m_pLineInfoApp
	BOOL SetLineBase(long n);                // m_nNumBaseLine
	BOOL SetStaBridge(double d);             // m_dStaBridge
	BOOL SetLenBridge(double d);             // m_dLenBridge
	BOOL SetTypeUpDown(long n);              // m_nTypeUpDown
	BOOL InitJijumData(long n);              // n support lines; spans = n - 1
	BOOL InitSegData(long n);
	BOOL InitSpanData(long nSeg, long n);
	BOOL InitBeamData(long nSeg, long nSpan, long nBeam, long nKindSection);
	CConvertJijumData* GetConvertJijumData(long i);
	CConvertSegData* GetConvertSegData(long i);
	CConvertSpanData* GetConvertSpanData(long nSeg, long i);
	CConvertHDanData* GetConvertHDanData() { return &m_HDan; }

	BOOL m_bUsed = FALSE;

private:
	CPontavoData m_Data;
	std::vector<std::unique_ptr<CConvertJijumData>> m_arrJijum;
	std::vector<std::unique_ptr<CConvertSegData>> m_arrSeg;
	std::vector<std::vector<std::unique_ptr<CConvertSpanData>>> m_arrSpan;
	CConvertHDanData m_HDan;
};

// One Bx of a girder for the earthquake analysis of the substructure.
class CEarthQuakeDiaphram
{
public:
	static constexpr int kVersion = 1;
	void Serialize(CArchive& ar);
	long m_nGirder = 0;
	long m_nNonComposite = 0;
	double m_dFck100 = 0.0;
	double m_dStation = 0.0;
	long m_nJijum = -1;
	// slab thickness, slab width, girder depth, upper and lower flange width,
	// haunch, the three member thicknesses (m), mean dead-load ratio, four zeros
	double m_dValue[14] = {};
};

class CEarthQuakeCrossBeam
{
public:
	static constexpr int kVersion = 1;
	void Serialize(CArchive& ar);
	long m_nGirder = 0;
	double m_dStation = 0.0;
	long m_nJijum = -1;
	BOOL m_bLeft = FALSE;
	BOOL m_bRight = FALSE;
	double m_dDim[6] = {};
};

// One bearing's reactions as handed over.
struct CBearingReaction
{
	long nJijum = 0;
	long nSide = 0;
	long nBearing = 0;
	double dValue[8] = {};
};

class CSharvoStd
{
public:
	static constexpr int kVersion = 1;
	static constexpr long kMaxRecords = 100000;

	CSharvoStd();
	virtual ~CSharvoStd();
	CSharvoStd(const CSharvoStd&) = delete;
	CSharvoStd& operator=(const CSharvoStd&) = delete;

	void InitSharvoStd(long nFlag);
	void SetProjectName(const CString& s) { m_strProjectName = s; }
	void SetOwnerName(const CString& s) { m_strOwnerName = s; }
	void SetConstructorName(const CString& s) { m_strConstructorName = s; }
	void SetSpotName(const CString& s) { m_strSpotName = s; }
	void SetEngName(const CString& s) { m_strEngName = s; }
	void SetLineDirName(const CString& s) { m_strLineDirName = s; }
	void SetLineRevDirName(const CString& s) { m_strLineRevDirName = s; }
	void SetLineCount(long n) { m_nLineCount = n; }
	void SetNameSoftWareExport(const CString& s) { m_strSoftWareExport = s; }
	void SetNameBridgeExport(const CString& s) { m_strBridgeExport = s; }
	CConvertPontavo* GetConvertPontavo() { return &m_Convert; }
	// Stores the reactions in the bearing record (m_dDead, m_dLive,
	// m_dSecond, m_dFurther, m_dDeadSum) and in the list of reactions.
	BOOL SetBearingReAction(long nJijum, long nSide, long nBearing, double dDead, double dLive, double d1, double d2,
	                        double d3, double d4, double dDeadSum, double dLast);
	std::vector<std::unique_ptr<CEarthQuakeDiaphram>>& GetEarthQuakeDiaphramList() { return m_arrDiaphram; }
	std::vector<std::unique_ptr<CEarthQuakeCrossBeam>>& GetEarthQuakeCrossBeamList() { return m_arrCrossBeam; }
	const std::vector<CBearingReaction>& GetBearingReactions() const { return m_arrReaction; }

	// Asks for the file (title: the software name followed by sText, filter
	// "*.zrv") and writes it through a side file.  FALSE on Cancel (nothing
	// written, no message) and on a write failure (its message shown).
	BOOL Export(const CString& sText);
	void Serialize(CArchive& ar);

	// The program's file dialog: (title, filter) -> path, empty for Cancel.
	static std::function<CString(const CString&, const CString&)> s_fileDialog;

	CString m_strProjectName;
	CString m_strOwnerName;
	CString m_strConstructorName;
	CString m_strSpotName;
	CString m_strEngName;
	CString m_strLineDirName;
	CString m_strLineRevDirName;
	long m_nLineCount = 0;
	CString m_strSoftWareExport;
	CString m_strBridgeExport;

private:
	CConvertPontavo m_Convert;
	std::vector<CBearingReaction> m_arrReaction;
	std::vector<std::unique_ptr<CEarthQuakeDiaphram>> m_arrDiaphram;
	std::vector<std::unique_ptr<CEarthQuakeCrossBeam>> m_arrCrossBeam;
	// The alignment read back by loading (the export refers to the program's).
	std::unique_ptr<CLineInfoApp> m_pLoadedLine;
};
