#include "Velmo2010/shell/SheetOptionsLink.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoUI/option/OptionStd.h"

void CopySheetOptions(COptionStd& opt, CSheetOptions& o)
{
	o.m_Gen_DogakFile = opt.m_strGenDogakFile;
	o.m_Gen_XRefDogakFile = opt.m_strGenXRefDogakFile;
	o.m_Gen_ForwardText = opt.m_strGenForwardText;
	o.m_Gen_ReverseText = opt.m_strGenBackwardText;
	o.m_Gen_NumberInTitle = opt.m_bGenTitleNumber;
	o.m_Gen_DrawingNoPrefix = opt.m_strGenDrawingNoPrefix;
	o.m_General_DivDom = opt.m_nGeneralDivDom;
	o.m_General_UnitsPerPage = opt.m_nGeneralOutUnitCount;
	o.m_General_DivPlanJong = opt.m_bGeneralDivPlanJong;
	for (int i = 0; i < 4; ++i)
		o.m_General_Scale[i] = COptionStd::GetScaleAt(opt.m_arrGeneralScale, i, 0.0);  // <= 0 takes the default
	o.m_General_PlanView = opt.m_bGeneralPlanView;
	o.m_General_FrontView = opt.m_bGeneralFrontView;
	o.m_General_VerTitleFront = opt.m_bGeneralVerTitleFront;
	o.m_General_JongView = opt.m_bGeneralJongView;
	o.m_General_JongCenterGir = opt.m_bGeneralJongCenterGir;
	o.m_General_JongGenGirder = opt.m_bGeneralJongGenGirder;
	o.m_General_KeyPlan = opt.m_bGeneralKeyPlan;
	o.m_General_KeyPlanRotate = opt.m_bGeneralKeyPlanRover;
	o.m_General_KeyPlanDimension = opt.m_bGeneralKeyDimension;
	o.m_General_BasicNote = opt.m_bGeneralBasicNote;
	o.m_General_Legend = opt.m_bGeneralLegend;
	o.m_General_NoteTableVert = opt.m_bGeneralNoteTableVert;
	o.m_General_MatchLine = opt.m_bGeneralMatchLine;
	o.m_General_PyungDim = opt.m_nGeneralPyungDim;
	o.m_General_ForceText = opt.m_bGeneralForceText;
	o.m_General_ForceTextLow = opt.m_bGeneralForceTextLow;
	o.m_GeneralDim_PlanUpper = opt.m_dwGenDimPlanTop;
	o.m_GeneralDim_PlanLower = opt.m_dwGenDimPlanBottom;
	o.m_GeneralDim_JongUpper = opt.m_dwGenDimSideTop;
	o.m_GeneralDim_JongLower = opt.m_dwGenDimSideBottom;
}
