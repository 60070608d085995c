// The deck data's block of the project file and of design settings files.

#include "VelmoData/deckdata/RimvoData.h"
#include <mfc/RecordVersion.h>
#include <mfc/ArchiveIo.h>

namespace rimvo_archive
{
using archive_io::Io;

void IoPoint(CArchive& ar, CDPoint& xy)
{
	Io(ar, xy.x);
	Io(ar, xy.y);
}

void SerializeMarkList(CArchive& ar, std::vector<std::pair<CString, CDPointArray>>& list)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(list.size());
		for (auto& entry : list)
		{
			ar << entry.first;
			entry.second.Serialize(ar);
		}
		return;
	}
	list.clear();
	const int n = deck_store_archive::ReadStoreCount(ar, deck_store_archive::kMaxMarks);
	for (int i = 0; i < n; ++i)
	{
		std::pair<CString, CDPointArray> entry;
		ar >> entry.first;
		entry.second.Serialize(ar);
		list.push_back(entry);
	}
}
}  // namespace rimvo_archive

void CRimvoData::Serialize(CArchive& ar)
{
	SerializeVersion(ar, kVersion);
}

void CRimvoData::SerializeVersion(CArchive& ar, int nWriteVersion)
{
	using rimvo_archive::Io;
	using rimvo_archive::IoPoint;
	using deck_store_archive::SerializeCycles;
	using deck_store_archive::SerializeShapes;
	const bool bStore = ar.IsStoring() != FALSE;

	CBasicConcInfo::Serialize(ar);

	// 1: a later program's deck record is refused (its layout is unknown).
	int nVersion = nWriteVersion;
	Io(ar, nVersion);
	if (!bStore)
		AfxCheckRecordVersion(nVersion, kVersion, "CRimvoData");
	auto Gate = [&](int nAbove) { return nVersion > nAbove; };

	// 2 to 8: basic values and the switches of the secondary bars.
	Io(ar, m_dCoverUp);
	Io(ar, m_dCoverDn);
	Io(ar, m_dCoverSd);
	Io(ar, m_nOption1);
	Io(ar, m_nTypeQtyBasis);
	Io(ar, m_nTypeRoundJoint);
	Io(ar, m_bIncludeZeroQty);
	Io(ar, m_dLengthRebarMax);
	Io(ar, m_bShowRebarMark);
	Io(ar, m_bAutoRebarJewon);
	Io(ar, m_nOption2);
	Io(ar, m_nOption3);
	Io(ar, m_dFck);
	Io(ar, m_dFy);
	Io(ar, m_dOption1);
	Io(ar, m_nTypeWaterHole);
	Io(ar, m_nCountWaterHole);
	Io(ar, m_nOptionWaterHole);
	Io(ar, m_bInstallShearBar);
	if (Gate(2))
		Io(ar, m_bInstallWaterHoleBar);

	// 9 to 15: diameters and spacings, position by position.
	for (int p = 0; p < 3; ++p)
	{
		for (int r = 0; r < 12; ++r)
			Io(ar, m_dDiaRebar[r][p]);
		for (int r = 0; r < 2; ++r)
			Io(ar, m_dDiaBeryukJijum[r][p]);
		for (int r = 0; r < 10; ++r)
			Io(ar, m_dCTCRebar[r][p]);
	}
	Io(ar, m_dCTCSabogang[0]);
	Io(ar, m_dCTCSabogang[1]);
	for (double& d : m_dDiaCrossBeamRebar)
		Io(ar, d);
	for (double& d : m_dDiaStringerRebar)
		Io(ar, d);
	if (Gate(0))
		for (double& d : m_dDiaOutBrkRebar)
			Io(ar, d);
	Io(ar, m_dDiaSabogang[0]);
	Io(ar, m_dDiaSabogang[1]);
	Io(ar, m_dOption2);
	for (double& d : m_dOption3)
		Io(ar, d);
	for (double& d : m_dOption4)
		Io(ar, d);

	// 16 to 28: spacing lists and base inputs.
	for (int k = 0; k < 2; ++k)
	{
		m_arrCTCBeryukDan[k].Serialize(ar);
		m_arrCTCBeryukCen[k].Serialize(ar);
		m_arrCTCBeryukJijum[k].Serialize(ar);
		m_arrListOption[k].Serialize(ar);
	}
	for (int k = 0; k < 6; ++k)
	{
		m_arrCTCMainRebar[k].Serialize(ar);
		m_arrCTCMainRebarDim[k].Serialize(ar);
	}
	for (CDPointArray& arr : m_arrCTCSabogang)
		arr.Serialize(ar);
	for (int k = 0; k < 12; ++k)
	{
		m_arrCTCMainRebarSkew[k].Serialize(ar);
		m_arrCTCMainRebarSkewDim[k].Serialize(ar);
	}
	m_arrCTCSinchuk.Serialize(ar);
	m_arrCTCBogangCrossBeam.Serialize(ar);
	if (Gate(5))
		m_arrKeyBogangCrossBeam.Serialize(ar);
	m_arrCTCBogangStringer.Serialize(ar);
	if (Gate(0))
		m_arrCTCBogangOutBrk.Serialize(ar);
	m_arrCTCBeryukDanHunch.Serialize(ar);
	IoPoint(ar, m_xyBogangCrossBeam);
	IoPoint(ar, m_xyBogangStringer);
	if (Gate(0))
		IoPoint(ar, m_xyBogangOutBrk);
	m_arrXyzOption.Serialize(ar);
	Io(ar, m_dLengthDanbuStt);
	Io(ar, m_dLengthDanbuEnd);

	// 29, 30: the cycle and shape stores.
	for (std::vector<_REBAR_CYCLE>* p :
	     {&m_arrRebarCycleDan, &m_arrRebarCycleCen, &m_arrRebarCycleJijum, &m_arrRebarCycleSkewStt,
	      &m_arrRebarCycleSkewEnd, &m_arrRebarCycleJongLeft, &m_arrRebarCycleJongRight, &m_arrRebarCycleJongCenter,
	      &m_arrRebarCycleJongLC, &m_arrRebarCycleJongRC, &m_arrRebarCycleJongOnCB})
		SerializeCycles(ar, *p);
	for (std::vector<std::vector<_REBAR_SHAPE>>* p :
	     {&m_arrRebarShapeDan, &m_arrRebarShapeCen, &m_arrRebarShapeJijum, &m_arrRebarShapeSkewStt,
	      &m_arrRebarShapeSkewEnd, &m_arrRebarShapeJongLeft, &m_arrRebarShapeJongRight, &m_arrRebarShapeJongCenter,
	      &m_arrRebarShapeJongLC, &m_arrRebarShapeJongRC, &m_arrRebarShapeJongOnCB})
		SerializeShapes(ar, *p);

	// 31 to 39: options.
	for (int* p : {&m_nTypeBeryukAtDanTaper, &m_bInstallBeryukDanHunch, &m_bInstallMainRebarAtBlockOut,
	               &m_bInstallBeryukAtBlockOut, &m_nTypeCTCMainRebar, &m_nOption4, &m_nTypeJujangRebarPlace,
	               &m_nOptionCTCMainBase, &m_nOption5, &m_nOption6})
		Io(ar, *p);
	for (double& d : m_dSkewValue)
		Io(ar, d);
	for (int* p : {&m_nOptionJujangRebar, &m_nOptionJewon, &m_nTypeMainRebarUp, &m_nTypeMainLowerCenter,
	               &m_bInstallC3, &m_bInstallS3})
		Io(ar, *p);
	if (Gate(0))
		Io(ar, m_bInstallOB3);
	for (int* p : {&m_nTypeAnchorBase, &m_nOption7, &m_nTypeRemainDim, &m_nOption8, &m_nOption9, &m_nOption10})
		Io(ar, *p);
	if (Gate(3))
		Io(ar, m_nCountCycleMainRebar);
	else
	{
		// Files before version 4 hold two ints here, read and dropped.
		int nDropped = 0;
		Io(ar, nDropped);
		Io(ar, nDropped);
	}
	Io(ar, m_bMainRebarLowSideBase);
	if (Gate(4))
		Io(ar, m_bDivideMainAtCantHunch);
	if (Gate(1))
		Io(ar, m_bGuardWallOneBody);

	// 40 to 43: lengths.
	for (int c = 0; c < 2; ++c)
		for (int r = 0; r < 4; ++r)
			Io(ar, m_dLengthMainDolchul[r][c]);
	for (double* p : {&m_dWidthBeryukRangeAdd, &m_dDistLC, &m_dDistRC, &m_dWidthGirderRange, &m_dLengthC3,
	                  &m_dLengthS3, &m_dLengthC2Anchor})
		Io(ar, *p);
	if (Gate(0))
	{
		Io(ar, m_dLengthOB3);
		Io(ar, m_dLengthOB2Anchor);
	}
	Io(ar, m_dLengthMainCantExt);
	for (int s = 0; s < 2; ++s)
		for (int k = 0; k < 3; ++k)
			Io(ar, m_dLengthBeryukDanbu[s][k]);
	Io(ar, m_dOption5);

	// 44 to 51: marks and trailing values.
	Io(ar, m_nCountAddRebar);
	m_arrLengthPlanCut.Serialize(ar);
	m_arrPointOption1.Serialize(ar);
	m_arrPointOption2.Serialize(ar);
	if (Gate(0))
		m_arrPointOption3.Serialize(ar);
	if (Gate(1))
	{
		m_arrMarkPosSangseDanbu.Serialize(ar);
		m_arrMarkPosSangseCant.Serialize(ar);
		m_arrMarkPosCross.Serialize(ar);
		m_arrPointOption4.Serialize(ar);
		m_arrPointOption5.Serialize(ar);
		for (double& d : m_dMarkPos)
			Io(ar, d);
	}
	Io(ar, m_dOption6);
	Io(ar, m_dOption7);
	Io(ar, m_nPrecastPanelRebar);
	Io(ar, m_nOption11);
	Io(ar, m_dOption8);
	if (Gate(6))
		for (int k = 0; k < 4; ++k)
		{
			m_arrCTCMainAtSlabEnd[k].Serialize(ar);
			m_arrCTCMainAtSlabEndDim[k].Serialize(ar);
		}
	if (!bStore)
		SetDataDefaultRebarInfo();

	// 52 to 61: the owned records, the bar schedules and the plan lists.
	m_AddRate.Serialize(ar);
	m_BoxOpenBar.Serialize(ar);
	m_RoundOpenBar.Serialize(ar);
	m_SupportRFBarSetDan.Serialize(ar);
	m_SupportRFBarSetCen.Serialize(ar);
	m_Spacer.Serialize(ar);
	m_BMOption.Serialize(ar);
	SerializeRebarSchedule(ar, m_arrRebarJewon);
	SerializeRebarSchedule(ar, m_arrRebarJewonGuard);
	SerializePlan(ar);
}

void CRimvoData::SerializeRebarSchedule(CArchive& ar, CSafetyTypedPtrArray<CObArray, CRebar*>& arr)
{
	if (ar.IsStoring())
	{
		deck_store_archive::StoreRebarRows(ar, arr);
		return;
	}
	int n = 0;
	ar >> n;
	// A negative count resizes nothing and reads no row: the list stays.
	if (n >= 0)
		deck_store_archive::ReadRebarRowsInPlace(ar, arr, n);
}

void CRimvoData::SerializePlan(CArchive& ar)
{
	using deck_store_archive::SerializePlanList;
	int nVersion = kPlanVersion;
	rimvo_archive::Io(ar, nVersion);
	// Zone slots in the stored order: 0, -1, +1 (see the header for what
	// the writers keep at each slot).
	for (int z = 0; z < 3; ++z)
		for (int l = 0; l < 2; ++l)
			SerializePlanList(ar, m_arrRebarPlanMain[z][l]);
	for (auto* pPlan : {&m_arrRebarPlanSkew, &m_arrRebarPlanSabogang})
		for (int s = 0; s < 2; ++s)
			for (int z = 0; z < 3; ++z)
				for (int l = 0; l < 2; ++l)
					SerializePlanList(ar, (*pPlan)[s][z][l]);
	for (int l = 0; l < 2; ++l)
		for (int z = 0; z < 3; ++z)
			SerializePlanList(ar, m_arrRebarPlanSinchuk[l][z]);
	for (auto& list : m_arrMarkPosPlan)
		rimvo_archive::SerializeMarkList(ar, list);
}

void CRimvoData::SerializeOlderBlock(CArchive& ar)
{
	int nVersion = kOlderBlockVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
	{
		ar >> nVersion;
		if (nVersion < 0 || nVersion > kOlderBlockVersion)
		{
			CString s;
			s.Format("deck data of version %d cannot be read", nVersion);
			AfxThrowArchiveException(CArchiveException::badSchema, NULL, s);
		}
	}
	if (nVersion >= 1)
		m_BMOption.Serialize(ar);
	else
		m_BMOption.SetDataDefault();
	if (nVersion >= 2)
	{
		// fck, fy, the allowable steel stress and the concrete unit weight.
		rimvo_archive::Io(ar, m_dFck);
		rimvo_archive::Io(ar, m_dFy);
		rimvo_archive::Io(ar, m_dOption1);
		rimvo_archive::Io(ar, m_dOption8);
	}
}
