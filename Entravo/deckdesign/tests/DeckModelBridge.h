#pragma once
// The sample 3-span 4-girder bridge of the deck model steps, shared by their
// tests and their benchmark: with the transverse strands on (the frame-model
// path) its deck model can be built by the cantilever modeling; with them off
// the deck is checked on its rebar.
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

namespace deck_model_project
{
inline void MakeDeckModelBridge(CDataManage& data, bool bStrands)
{
	velmo_test::MakeSampleGirderBridge(data, 90.0);
	velmo_test::GivePlates(data);
	CDararIzidurApp* b = data.GetBridge();
	b->m_dSlab[0] = b->m_dSlab[2] = 200.0;
	b->SetTendonOn(bStrands ? TRUE : FALSE);
	b->SetTendonHeightLeft(150.0);
	b->SetTendonHeightRight(150.0);
	data.GetCalcData()->m_dTendonCTC = 600.0;
}
} // namespace deck_model_project
