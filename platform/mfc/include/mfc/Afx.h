#pragma once
// The class-library core: types, texts, objects, exceptions, files,
// archives, collections, time and the message box.

#include <mfc/AfxTypes.h>
#include <mfc/String.h>
#include <mfc/Object.h>
#include <mfc/Exception.h>
#include <mfc/File.h>
#include <mfc/Archive.h>
#include <mfc/Convert.h>
#include <mfc/Collections.h>
#include <mfc/Time.h>
#include <mfc/AfxMessage.h>
