{ An independent reader and writer of client-dataset XML data packets: Free Pascal's TBufDataset.
    listas read FILE    prints every row of the packet, one line a row
    listas write FILE   writes a packet of its own and prints its rows the same way
  A row's line is its fields in order, "name=value" separated by blanks; a value is "-" when
  null, "i" and the number for whole numbers, "d" and the 16 hex digits of a double's bits,
  "s" and the hex of a text's UTF-8 bytes, "t" and yyyy-mm-dd for a date. }
program listas;

{$mode objfpc}{$H+}

uses
  cwstring, SysUtils, DB, BufDataset, XMLDatapacketReader;

function HexOf(const Bytes: RawByteString): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(Bytes) do
    Result := Result + IntToHex(Ord(Bytes[I]), 2);
end;

function ValueOf(Field: TField): string;
var
  Number: Double;
  Bits: Int64;
begin
  if Field.IsNull then
    Exit('-');
  case Field.DataType of
    ftSmallint, ftInteger, ftLargeint, ftAutoInc:
      Result := 'i' + IntToStr(Field.AsLargeInt);
    ftFloat, ftCurrency:
      begin
        Number := Field.AsFloat;
        Move(Number, Bits, SizeOf(Bits));
        Result := 'd' + IntToHex(Bits, 16);
      end;
    ftDate, ftDateTime:
      Result := 't' + FormatDateTime('yyyy-mm-dd', Field.AsDateTime);
  else
    Result := 's' + HexOf(UTF8Encode(Field.AsUnicodeString));
  end;
end;

procedure PrintRows(Data: TBufDataset);
var
  I: Integer;
  Line: string;
begin
  Data.First;
  while not Data.EOF do
  begin
    Line := '';
    for I := 0 to Data.FieldCount - 1 do
    begin
      if I > 0 then
        Line := Line + ' ';
      Line := Line + Data.Fields[I].FieldName + '=' + ValueOf(Data.Fields[I]);
    end;
    WriteLn(Line);
    Data.Next;
  end;
end;

procedure AddRow(Data: TBufDataset; Codigo: Integer; const Produto: UnicodeString;
  Preco: Double; const Empresa, Flag: UnicodeString; Date: TDateTime);
begin
  Data.Append;
  Data.FieldByName('Codigo').AsInteger := Codigo;
  if Produto <> '' then
    Data.FieldByName('Produto').AsUnicodeString := Produto;
  if Preco <> 0 then
    Data.FieldByName('NovoPreco2').AsFloat := Preco;
  Data.FieldByName('Empresa').AsUnicodeString := Empresa;
  if Flag <> '' then
    Data.FieldByName('Flag1').AsUnicodeString := Flag;
  if Date <> 0 then
    Data.FieldByName('Data').AsDateTime := Date;
  Data.Post;
end;

procedure WriteOwn(const Path: string);
var
  Data: TBufDataset;
begin
  Data := TBufDataset.Create(nil);
  Data.FieldDefs.Add('Codigo', ftInteger);
  Data.FieldDefs.Add('Produto', ftString, 240);
  Data.FieldDefs.Add('NovoPreco2', ftFloat);
  Data.FieldDefs.Add('Empresa', ftString, 240);
  Data.FieldDefs.Add('Flag1', ftString, 12);
  Data.FieldDefs.Add('Data', ftDate);
  Data.CreateDataset;
  AddRow(Data, 1000001, UTF8Decode('BICICLETA "MTB" & <AÇO> CÂMARA 31/01/2024'), 1549.9,
    UTF8Decode('MARUÇEDA'), '5', EncodeDate(2024, 1, 31));
  AddRow(Data, -7, '', 0, 'LAMBRE', '', 0);
  AddRow(Data, 2147483647, UTF8Decode('ÁÉÍÓÚ àü ñ €'), 0.01, 'KTV-1', '132', 0);
  Data.SaveToFile(Path, dfXML);
  PrintRows(Data);
  Data.Free;
end;

procedure ReadPacket(const Path: string);
var
  Data: TBufDataset;
begin
  Data := TBufDataset.Create(nil);
  Data.LoadFromFile(Path, dfXML);
  PrintRows(Data);
  Data.Free;
end;

begin
  DefaultSystemCodePage := CP_UTF8;
  if (ParamCount = 2) and (ParamStr(1) = 'read') then
    ReadPacket(ParamStr(2))
  else if (ParamCount = 2) and (ParamStr(1) = 'write') then
    WriteOwn(ParamStr(2))
  else
  begin
    WriteLn(StdErr, 'usage: listas read|write FILE');
    Halt(2);
  end;
end.
