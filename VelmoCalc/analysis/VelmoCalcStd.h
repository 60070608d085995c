#pragma once
// The calculation module's manager: owns every analysis model of the bridge
// (frame models of the frame-analysis library) and the expansion-joint
// design object, and is the last part of the project body.
//
// Archive (version 4; versions 3 and 4 share the layout):
//   int version, int 0, int m_nReservedOption, double m_dReservedFactor,
//   int 0, int 0, [version >= 1] the expansion-joint object,
//   [version >= 3] m_arrReservedText (string array), then the lateral-
//   distribution, frame, wind, influence and cantilever models, each as a
//   32-bit count followed by every model's own archive.

#include <mfc/Afx.h>

#include <vector>

class CDataManage;
class CDararIzidurApp;
class CCalcData;
class CDesignExpansionJoint;
class CFEMManage;

class CVelmoCalcStd : public CObject
{
public:
	static constexpr int kVersion = 4;
	// A model archive is never shorter than this (its version and counts).
	static constexpr ULONGLONG kMinModelBytes = 4;
	static constexpr LONGLONG kMaxModels = 100000;

	explicit CVelmoCalcStd(CDataManage* pDataManage);
	~CVelmoCalcStd() override;
	CVelmoCalcStd(const CVelmoCalcStd&) = delete;
	CVelmoCalcStd& operator=(const CVelmoCalcStd&) = delete;

	void Serialize(CArchive& ar) override;

	typedef std::vector<CFEMManage*> CFemArray;

	void MakeHLLFemData(long n) { Resize(m_arrHLLFem, n); }
	void MakeModelingFemData(long n) { Resize(m_arrModelingFem, n); }
	void MakeWindFemData(long n) { Resize(m_arrWindFem, n); }
	void MakeInfluenceFemData(long n) { Resize(m_arrInfluenceFem, n); }
	void MakeSectionStressData(long n) { Resize(m_arrSectionStressFem, n); }
	void MakeCantileverFemData(long n) { Resize(m_arrCantileverFem, n); }
	void RemoveHLLFemData() { Resize(m_arrHLLFem, 0); }
	void RemoveModelingFemData() { Resize(m_arrModelingFem, 0); }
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
	// The frame model of a kind (0 to 4): a TU-girder bridge keeps five
	// models (kinds 0 to 4), any other bridge four (kinds 0, 2, 3, 4).
	CFEMManage* GetModelingFemData(long nKind) const;
	long GetAnalysisTypeByIndex(long nIndex) const;

	CDararIzidurApp* GetBridge() const;
	CCalcData* GetCalcData() const;
	CDataManage* GetDataManage() const { return m_pDataManage; }
	CDesignExpansionJoint* GetDesignExpansionJoint() const { return m_pDesignExpansionJoint; }

	CDataManage* m_pDataManage;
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
	static void SerializeModels(CArchive& ar, CFemArray& arr);
	BOOL IsTUGir() const;

	CFemArray m_arrHLLFem;
	CFemArray m_arrModelingFem;
	CFemArray m_arrWindFem;
	CFemArray m_arrInfluenceFem;
	CFemArray m_arrSectionStressFem;
	CFemArray m_arrCantileverFem;
};
