#pragma once
// What a class sees of the streamer when it writes and reads properties of its own
// (TPersistent::DefineProperties). A grid writes its row heights so:
//
//   void TMyGrid::DefineProperties(TFiler* Filer) {
//       TPersistent::DefineProperties(Filer);   // or the parent class's
//       Filer->DefineProperty(
//           "RowHeights",
//           [this](TReader& Reader) { SetRowHeights(Reader.ReadIntegerList()); },
//           [this](TWriter& Writer) { Writer.WriteIntegerList(RowHeights()); },
//           HasCustomRowHeights());
//   }
//
// which is written and read as `RowHeights = (24 25 24)`.

#include "platform/rtl/String.h"

#include <cstdint>
#include <functional>
#include <vector>

class TComponent;
class TPersistent;
class TReader;
class TWriter;

using TReaderProc = std::function<void(TReader& Reader)>;
using TWriterProc = std::function<void(TWriter& Writer)>;

class TFiler {
public:
    virtual ~TFiler() = default;
    // The component at the top of what is written or read.
    virtual TComponent* Root() const = 0;
    // Writing: when HasData, writes `Name = ` and lets WriteData write the value. Reading: when
    // the text holds a property of that name, lets ReadData read its value.
    virtual void DefineProperty(const String& Name, const TReaderProc& ReadData,
                                const TWriterProc& WriteData, bool HasData) = 0;
};

// Reads the value of one property. Each Read... raises EReadError, naming the place in the
// text, when the next value is not of that kind.
class TReader : public TFiler {
public:
    virtual std::int64_t ReadInteger() = 0;
    virtual double ReadFloat() = 0;
    virtual String ReadString() = 0;
    virtual String ReadIdent() = 0;
    virtual bool ReadBoolean() = 0;
    // A list `( ... )`: ReadListBegin, then values while !EndOfList, then ReadListEnd.
    virtual void ReadListBegin() = 0;
    virtual bool EndOfList() = 0;
    virtual void ReadListEnd() = 0;

    // A list of integers, each within the range of int.
    std::vector<int> ReadIntegerList();

protected:
    static void CallDefineProperties(TPersistent* Instance, TReader* Reader);
    static void CallLoaded(TComponent* Instance);
};

class TWriter : public TFiler {
public:
    virtual void WriteInteger(std::int64_t Value) = 0;
    virtual void WriteFloat(double Value) = 0;
    virtual void WriteString(const String& Value) = 0;
    virtual void WriteIdent(const String& Value) = 0;
    virtual void WriteBoolean(bool Value) = 0;
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;

    void WriteIntegerList(const std::vector<int>& Values);

protected:
    static void CallDefineProperties(TPersistent* Instance, TWriter* Writer);
};
