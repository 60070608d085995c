#pragma once
// The calculation module's manager: owns every analysis model of the bridge
// (frame models of the frame-analysis library), the condensed results of
// the frame analyses, the section records of the stress check, the
// deck-slab and design-code objects and the expansion-joint design object,
// and is the last part of the project body.
//
// Archive (version 4; versions 3 and 4 share the layout):
//   int version, int 0, int m_nReservedOption, double m_dReservedFactor,
//   int 0, int 0, [version >= 1] the expansion-joint object,
//   [version >= 3] m_arrReservedText (string array), then the lateral-
//   distribution, frame, wind, influence and cantilever models, each as a
//   32-bit count followed by every model's own archive.
// Nothing else is stored: the section-stress models, the result sets, the
// section records and the extra sections are rebuilt after loading.  A
// version above 4 is refused: its layout is unknown and would be misread.
//
// Frame analyses: a TU-girder bridge has five (index 0..4 = kinds 0..4),
// any other bridge four (index 0..3 = kinds 0, 2, 3, 4).  Kinds: 0 steel
// section before composite action, 1 the turned-over TU girder, 2
// composite section, 3 moving load, 4 support settlement.

#include <mfc/Afx.h>

#include "VelmoCalc/stress/DanMyunProp.h"
#include "VelmoCalc/stress/SectionJewon.h"

#include <cstdint>
#include <vector>

class CDataManage;
class CDararIzidurApp;
class CCalcData;
class CCalcFloor;
class CCalcGeneral;
class CDesignExpansionJoint;
class CFEMManage;
class CJoint;
class CPlateBasicIndex;
class CResultArray;

class CVelmoCalcStd : public CObject
{
public:
	static constexpr int kVersion = 4;
	// A model archive is never shorter than this (its version and counts).
	static constexpr ULONGLONG kMinModelBytes = 4;
	static constexpr LONGLONG kMaxModels = 100000;

	typedef std::vector<CFEMManage*> CFemArray;

	explicit CVelmoCalcStd(CDataManage* pDataManage);
	~CVelmoCalcStd() override;
	CVelmoCalcStd(const CVelmoCalcStd&) = delete;
	CVelmoCalcStd& operator=(const CVelmoCalcStd&) = delete;

	void Serialize(CArchive& ar) override;

	// Model arrays: Make resizes (a negative count changes nothing, models
	// present keep their contents), Remove empties, Get returns null for an
	// index outside the array.
	void MakeHLLFemData(long n) { Resize(m_arrHLLFem, n); }
	void MakeModelingFemData(long n);
	void MakeWindFemData(long n) { Resize(m_arrWindFem, n); }
	void MakeInfluenceFemData(long n) { Resize(m_arrInfluenceFem, n); }
	void MakeSectionStressData(long n) { Resize(m_arrSectionStressFem, n); }
	void MakeCantileverFemData(long n) { Resize(m_arrCantileverFem, n); }
	void RemoveHLLFemData() { Resize(m_arrHLLFem, 0); }
	void RemoveModelingFemData();
	void RemoveWindFemData() { Resize(m_arrWindFem, 0); }
	void RemoveInfluenceFemData() { Resize(m_arrInfluenceFem, 0); }
	void RemoveSectionStressData() { Resize(m_arrSectionStressFem, 0); }
	void RemoveCantileverFemData() { Resize(m_arrCantileverFem, 0); }

	long GetSizeHLLFemData() const { return (long)m_arrHLLFem.size(); }
	long GetSizeModelingFemData() const { return (long)m_arrModelingFem.size(); }
	long GetSizeWindFemData() const { return (long)m_arrWindFem.size(); }
	long GetSizeInfluenceFemData() const { return (long)m_arrInfluenceFem.size(); }
	long GetSizeSectionStressData() const { return (long)m_arrSectionStressFem.size(); }
	long GetSizeCantileverFemData() const { return (long)m_arrCantileverFem.size(); }

	CFEMManage* GetHLLFemData(long i) const { return At(m_arrHLLFem, i); }
	CFEMManage* GetWindFemData(long i) const { return At(m_arrWindFem, i); }
	CFEMManage* GetInfluenceFemData(long i) const { return At(m_arrInfluenceFem, i); }
	CFEMManage* GetSectionStressData(long i) const { return At(m_arrSectionStressFem, i); }
	CFEMManage* GetCantileverFemData(long i) const { return At(m_arrCantileverFem, i); }
	// Index of a named set of the cantilever model: the name itself, else the
	// name followed by " MAX" (a combination of static cases, such as
	// "BEFORE" and "AFTER", has its set named so, equal to " MIN"); -1 when
	// neither exists.
	static long FindCantileverCase(const CFEMManage* pFEM, const CString& szName);
	// The frame model of an analysis kind (0 to 4).
	CFEMManage* GetModelingFemData(long nKind) const;
	long GetAnalysisTypeByIndex(long nIndex) const;

	// Condensed results of the frame analyses, index-parallel to the models.
	void MakeResultArray(long n);
	void RemoveResultArray() { MakeResultArray(0); }
	// Holds n result arrays without records, as RemoveResultArray and
	// MakeResultArray (n) leave them; the arrays kept keep the memory of
	// their records for the next summary.
	void EmptyResultArray(long n);
	CResultArray* GetModelingResult(long nKind) const;
	long GetSizeModelingResultArray() const { return (long)m_arrModelingResult.size(); }
	// Drops the solver results of every frame model and keeps the models.
	void Remove3DFrameResultData();

	// How many models of a kind hold solver results (the analysis was run).
	long GetSizeHLLResult() const { return CountResults(m_arrHLLFem); }
	long GetSizeModelingResult() const { return CountResults(m_arrModelingFem); }
	long GetSizeWindResult() const { return CountResults(m_arrWindFem); }
	long GetSizeInfluenceResult() const { return CountResults(m_arrInfluenceFem); }
	long GetSizeSectionStressResult() const { return CountResults(m_arrSectionStressFem); }
	long GetSizeCantileverFemResult() const { return CountResults(m_arrCantileverFem); }

	CDararIzidurApp* GetBridge() const;
	CCalcData* GetCalcData() const;
	CDataManage* GetDataManage() const { return m_pDataManage; }
	CDesignExpansionJoint* GetDesignExpansionJoint() const { return m_pDesignExpansionJoint; }
	CCalcFloor* GetCalcFloor() const { return m_pCalcFloor; }
	CCalcGeneral* GetCalcGeneral() const { return m_pCalcGeneral; }

	// The Bx of a frame-model joint: its girder asked at its station.
	CPlateBasicIndex* GetBxByJoint(const CJoint* pJoint) const;

	// Section-change records of girder g (0 / -1 / FALSE outside the lists).
	long GetSizeByundanInfo(long nG) const;
	// The check points hold Bx of the girders.  Points made whole
	// (CFemStressCalc::MakeSectionCheckPoints) stand while no Bx and no Bx
	// list has changed since (CPlateBasicIndex::GetEditStamp); after a change
	// they may name Bx that are gone and are made again before they are
	// read.  Points set one by one are taken as they stand.
	bool HasCurrentSectionPoints() const;
	void NoteSectionPointsMade(bool bWhole);
	double GetStationOnByundanInfo(long nG, long i) const;
	BOOL IsByunDanMyunOnByundanInfo(long nG, long i) const;
	long GetIndexOnByundanInfo(long nG, long i) const;

	// Numbers a section the stress check needs beyond the plain frame
	// sections of the kind-0 model; equal sections share one number.
	void SetExtraDanmyun(CSectionJewon& Jewon);

	// The frame-result step's two display values, kept in the two reserved
	// fields of the archive: the member-force scale (0 to 10) and the
	// transparency (0.0 to 1.0).
	long GetMemberForceScale() const { return m_nReservedOption; }
	void SetMemberForceScale(long n) { m_nReservedOption = (int)n; }
	double GetTransparency() const { return m_dReservedFactor; }
	void SetTransparency(double d) { m_dReservedFactor = d; }
	// The result files read last, one name per analysis position (the
	// reserved text list of the archive).
	CStringArray& GetResultFileNames() { return m_arrReservedText; }
	const CStringArray& GetResultFileNames() const { return m_arrReservedText; }

	// The deck cantilever's force and reaction tables (first cantilever model).
	void GetCantileverElementForceOutput(CStringArray& arr) const;
	void GetCantileverNodeReactionOutput(CStringArray& arr) const;

	CDataManage* m_pDataManage;
	CCalcFloor* m_pCalcFloor;
	CCalcGeneral* m_pCalcGeneral;
	CDesignExpansionJoint* m_pDesignExpansionJoint;
	CStringArray m_arrReservedText;
	int m_bWriteM3t = 1;
	int m_nReservedOption = 1;
	double m_dReservedFactor = 1.0;

private:
	static void Resize(CFemArray& arr, long n);
	static CFEMManage* At(const CFemArray& arr, long i)
	{
		return (i >= 0 && i < (long)arr.size()) ? arr[(size_t)i] : nullptr;
	}
	static long CountResults(const CFemArray& arr);
	static void SerializeModels(CArchive& ar, CFemArray& arr);
	BOOL IsTUGir() const;
	long GetModelingIndex(long nKind) const;
	const CDanMyunProp* GetByundan(long nG, long i) const;

	CFemArray m_arrHLLFem;
	CFemArray m_arrModelingFem;
	CFemArray m_arrWindFem;
	CFemArray m_arrInfluenceFem;
	CFemArray m_arrSectionStressFem;
	CFemArray m_arrCantileverFem;

public:
	std::vector<CResultArray*> m_arrModelingResult;
	// One list of check points per girder, filled by the stress check.
	std::vector<std::vector<CDanMyunProp>> m_vByundanInfo;
	std::vector<CSectionJewon> m_vExtraDanmyun;

private:
	bool m_bPointsStamped = false;
	uint64_t m_nPointsStamp = 0;
};
