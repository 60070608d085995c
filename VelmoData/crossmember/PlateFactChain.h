#pragma once
// One plate segment of a girder: a piece of the upper flange, lower flange
// or web between two shop-welded joints, with its width, thickness and
// steel grade.  The girder keeps one owned array of these per plate row and
// answers its width and thickness queries by station from them.
//
// Archive (after the Bx-object part): int version (0), int kind, double
// thickness, double extra value, double width, double second width, the
// grade symbol text.

#include "VelmoData/bridge/PlateBxObject.h"

class CPlateFactChain : public CPlateBxObject
{
public:
	static constexpr int kVersion = 0;
	// Width of a new segment (mm).
	static constexpr double kDefaultWidth = 400.0;

	CPlateFactChain();
	~CPlateFactChain() override;
	CPlateFactChain(const CPlateFactChain&) = delete;
	CPlateFactChain& operator=(const CPlateFactChain&) = delete;

	void Serialize(CArchive& ar) override;

	// Same thickness, exactly: segments that may be merged into one piece.
	BOOL IsSameJongBujeInMerge(const CPlateBxObject* pObj) const override;
	// A segment shares its section mark with nothing but itself.
	BOOL IsSameByMarkSection(const CPlateBxObject* pObj) const override;
	// 1 or 2 as stored in the kind, any other kind 0.
	DWORD GetLinkType() override;

	long m_nKind;
	double m_dWidth;
	double m_dWidth2;
	double m_dThick;
	double m_dExtra;
	CString m_strMaterial;
};
