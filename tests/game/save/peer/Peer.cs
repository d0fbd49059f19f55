// The save-format peer: the game's record classes declared for the standard
// binary formatter, so tests can check that our files are the formatter's own.
//
//   Emberquay.exe write-cases DIR   writes DIR/<case>.save and DIR/<case>.txt (its dump)
//   Emberquay.exe read FILE...      prints "== FILE" and the dump of each, or "ERROR ..."
//   Emberquay.exe bench SECONDS     times the benchmark records, prints "<name> <ns per op>"
//
// Dumps are plain text, one line per value: strings as hex of their UTF-8 bytes,
// floats as hex of their bits. Null lists and strings dump as empty ones, which
// is how the game reads them.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using EmberquayEngine;

[Serializable]
public class SaveData
{
    public List<ObjectData> objects;
    public List<InventoryData> inventoryObjects;
}

[Serializable]
public class ObjectData
{
    public string name;
    public string id;
    public Quaternion rotation;
    public bool active;
    public bool collider;
}

[Serializable]
public class InventoryData
{
    public string name;
}

[Serializable]
public class ScriptData
{
    public int chairCheck;
    public int guitarCheck;
    public int knobCheck;
    public int blockGame;
    public int MorseAudio;
    public int doneCupboard;
    public int bookdone;
    public int shipi1;
    public int shipi2;
    public int pieceDone;
    public int waterDone;
    public int chapterOpen;
    public int reviewDone;
}

public sealed class Vector3SerializationSurrogate : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var v = (Vector3)obj;
        info.AddValue("x", v.x);
        info.AddValue("y", v.y);
        info.AddValue("z", v.z);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Vector3(info.GetSingle("x"), info.GetSingle("y"), info.GetSingle("z"));
    }
}

public sealed class QuaternionSerializationSurrogate : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var q = (Quaternion)obj;
        info.AddValue("x", q.x);
        info.AddValue("y", q.y);
        info.AddValue("z", q.z);
        info.AddValue("w", q.w);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Quaternion(info.GetSingle("x"), info.GetSingle("y"), info.GetSingle("z"), info.GetSingle("w"));
    }
}

public static class Peer
{
    static BinaryFormatter GetBinaryFormatter()
    {
        var formatter = new BinaryFormatter();
        var selector = new SurrogateSelector();
        var all = new StreamingContext(StreamingContextStates.All);
        selector.AddSurrogate(typeof(Vector3), all, new Vector3SerializationSurrogate());
        selector.AddSurrogate(typeof(Quaternion), all, new QuaternionSerializationSurrogate());
        formatter.SurrogateSelector = selector;
        return formatter;
    }

    // A string instance of its own, so the formatter does not share it with an equal literal.
    static string Fresh(string s) { return new string(s.ToCharArray()); }

    static float Bits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }

    static ObjectData Obj(string name, string id, Quaternion rotation, bool active, bool collider)
    {
        return new ObjectData { name = name, id = id, rotation = rotation, active = active, collider = collider };
    }

    static SaveData Empty() { return new SaveData { objects = new List<ObjectData>(), inventoryObjects = new List<InventoryData>() }; }

    // A record built the way the game's save step builds one: fresh lists, one
    // append per entry, every string its own instance.
    static SaveData Plain(int objects, int items)
    {
        var s = Empty();
        for (int i = 0; i < objects; ++i)
        {
            s.objects.Add(Obj(Fresh("Object " + i), Fresh("Object " + i + " " + (1000003 * i % 2147483647) + i),
                new Quaternion(0.125f * i, -0.5f, 1.0f / (i + 3), 0.75f), i % 2 == 0, i % 3 == 0));
        }
        for (int i = 0; i < items; ++i) s.inventoryObjects.Add(new InventoryData { name = Fresh("Item " + i) });
        return s;
    }

    static Dictionary<string, object> Cases()
    {
        var cases = new Dictionary<string, object>();
        cases["plain-typical"] = Plain(5, 3);
        cases["plain-empty"] = Empty();
        cases["plain-one-object"] = Plain(1, 0);
        cases["plain-one-item"] = Plain(0, 1);
        cases["plain-benchmark"] = Plain(200, 8);
        cases["plain-nulls-255"] = Plain(3, 257);  // capacity 512: the longest short run of nulls
        cases["plain-nulls-256"] = Plain(0, 256);  // capacity 512: the shortest long run

        cases["plain-script-all-members"] = new ScriptData {
            chairCheck = 1, guitarCheck = 2, knobCheck = 3, blockGame = 4, MorseAudio = 5, doneCupboard = 6,
            bookdone = 7, shipi1 = 8, shipi2 = 9, pieceDone = 10, waterDone = 11, chapterOpen = int.MaxValue,
            reviewDone = int.MinValue };
        cases["plain-script-zero"] = new ScriptData();

        // Grown past the count: capacity 16, seven entries, version well above the count.
        var grown = Plain(9, 6);
        grown.objects.RemoveAt(3);
        grown.objects.RemoveAt(0);
        grown.objects.Insert(1, Obj(Fresh("Inserted"), Fresh("Inserted 7 1"), new Quaternion(0, 0, 0, 1), true, true));
        for (int i = 0; i < 8; ++i) grown.objects.Add(Obj(Fresh("More " + i), Fresh("m" + i), new Quaternion(i, i, i, i), false, true));
        grown.objects.RemoveRange(8, 6);
        grown.inventoryObjects.RemoveAt(5);
        grown.inventoryObjects.Capacity = 32;
        cases["grown-past-count"] = grown;

        // Lists with room reserved but nothing in them.
        cases["empty-with-capacity"] = new SaveData { objects = new List<ObjectData>(10), inventoryObjects = new List<InventoryData>(3) };
        cases["null-lists"] = new SaveData();
        cases["null-strings"] = new SaveData {
            objects = new List<ObjectData> { new ObjectData() },
            inventoryObjects = new List<InventoryData> { new InventoryData() } };

        var longName = new StringBuilder();
        for (int i = 0; i < 300; ++i) longName.Append((char)('a' + i % 26));
        var text = Empty();
        text.objects.Add(Obj(longName.ToString(), "ключ 🔑 é€ 鍵", new Quaternion(1, 2, 3, 4), true, false));
        text.objects.Add(Obj(new string('x', 20000), "", new Quaternion(0, 0, 0, 1), false, false));
        text.inventoryObjects.Add(new InventoryData { name = "Schlüssel" });
        text.inventoryObjects.Add(new InventoryData { name = new string('€', 700) });
        cases["plain-long-and-non-ascii-strings"] = text;

        // Literals are one instance each: the formatter writes them once and refers back.
        var shared = Empty();
        for (int i = 0; i < 4; ++i) shared.objects.Add(Obj("Drawer", "Drawer", new Quaternion(0, 0, 0, 1), true, true));
        shared.inventoryObjects.Add(new InventoryData { name = "Drawer" });
        shared.inventoryObjects.Add(new InventoryData { name = "Key" });
        shared.inventoryObjects.Add(new InventoryData { name = "Key" });
        cases["repeated-strings"] = shared;

        var floats = Empty();
        floats.objects.Add(Obj(Fresh("a"), Fresh("b"), new Quaternion(Bits(0x80000000), Bits(0x7fc00001), Bits(0xff800000), Bits(0x00000001)), true, true));
        floats.objects.Add(Obj(Fresh("c"), Fresh("d"), new Quaternion(Bits(0x7f7fffff), Bits(0x7f800000), Bits(0xffc12345), Bits(0x3f800000)), false, true));
        cases["plain-special-floats"] = floats;
        return cases;
    }

    static string Hex(string s)
    {
        if (s == null) s = "";
        var sb = new StringBuilder("s:");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static string Hex(float f) { return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8"); }

    static string Dump(object root)
    {
        var sb = new StringBuilder();
        var save = root as SaveData;
        var script = root as ScriptData;
        if (save != null)
        {
            sb.Append("SaveData\n");
            var objects = save.objects ?? new List<ObjectData>();
            var items = save.inventoryObjects ?? new List<InventoryData>();
            sb.Append("objects ").Append(objects.Count).Append('\n');
            foreach (var o in objects)
            {
                sb.Append("object ").Append(Hex(o.name)).Append(' ').Append(Hex(o.id)).Append(' ')
                  .Append(Hex(o.rotation.x)).Append(' ').Append(Hex(o.rotation.y)).Append(' ')
                  .Append(Hex(o.rotation.z)).Append(' ').Append(Hex(o.rotation.w)).Append(' ')
                  .Append(o.active ? 1 : 0).Append(' ').Append(o.collider ? 1 : 0).Append('\n');
            }
            sb.Append("inventory ").Append(items.Count).Append('\n');
            foreach (var i in items) sb.Append("item ").Append(Hex(i.name)).Append('\n');
        }
        else if (script != null)
        {
            sb.Append("ScriptData\n");
            foreach (var f in typeof(ScriptData).GetFields())
                sb.Append(f.Name).Append(' ').Append(((int)f.GetValue(script)).ToString(CultureInfo.InvariantCulture)).Append('\n');
        }
        else
        {
            sb.Append("unexpected root ").Append(root == null ? "null" : root.GetType().FullName).Append('\n');
        }
        return sb.ToString();
    }

    static void WriteCases(string dir)
    {
        foreach (var c in Cases())
        {
            using (var file = File.Create(Path.Combine(dir, c.Key + ".save")))
                GetBinaryFormatter().Serialize(file, c.Value);
            File.WriteAllText(Path.Combine(dir, c.Key + ".txt"), Dump(c.Value));
        }
    }

    static void Read(string[] files)
    {
        var output = new StringBuilder();
        for (int i = 1; i < files.Length; ++i)
        {
            output.Append("== ").Append(files[i]).Append('\n');
            try
            {
                using (var file = File.OpenRead(files[i]))
                    output.Append(Dump(GetBinaryFormatter().Deserialize(file)));
            }
            catch (Exception e)
            {
                output.Append("ERROR ").Append(e.GetType().Name).Append(": ").Append(e.Message.Replace('\n', ' ')).Append('\n');
            }
        }
        Console.Out.Write(output.ToString());
    }

    // Nanoseconds per call of op, run for about the given time after a warm-up.
    static double Time(Action op, double seconds)
    {
        for (int i = 0; i < 200; ++i) op();
        long iterations = 0;
        var watch = Stopwatch.StartNew();
        while (watch.Elapsed.TotalSeconds < seconds)
        {
            for (int i = 0; i < 50; ++i) op();
            iterations += 50;
        }
        return watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
    }

    static void Report(string name, double nanoseconds)
    {
        Console.WriteLine("{0} {1}", name, nanoseconds.ToString("R", CultureInfo.InvariantCulture));
    }

    static void Bench(double seconds)
    {
        var save = Plain(200, 8);
        var script = (ScriptData)Cases()["plain-script-all-members"];
        byte[] saveBytes, scriptBytes;
        using (var m = new MemoryStream()) { GetBinaryFormatter().Serialize(m, save); saveBytes = m.ToArray(); }
        using (var m = new MemoryStream()) { GetBinaryFormatter().Serialize(m, script); scriptBytes = m.ToArray(); }

        Report("write_savedata", Time(() => { var m = new MemoryStream(); GetBinaryFormatter().Serialize(m, save); m.ToArray(); }, seconds));
        Report("read_savedata", Time(() => { GetBinaryFormatter().Deserialize(new MemoryStream(saveBytes)); }, seconds));
        Report("write_scriptdata", Time(() => { var m = new MemoryStream(); GetBinaryFormatter().Serialize(m, script); m.ToArray(); }, seconds));
        Report("read_scriptdata", Time(() => { GetBinaryFormatter().Deserialize(new MemoryStream(scriptBytes)); }, seconds));
        Console.WriteLine("savedata_bytes {0}", saveBytes.Length);
    }

    public static int Main(string[] args)
    {
        if (args.Length >= 2 && args[0] == "write-cases") { WriteCases(args[1]); return 0; }
        if (args.Length >= 1 && args[0] == "read") { Read(args); return 0; }
        if (args.Length == 2 && args[0] == "bench") { Bench(double.Parse(args[1], CultureInfo.InvariantCulture)); return 0; }
        Console.Error.WriteLine("usage: Emberquay.exe write-cases DIR | read FILE... | bench SECONDS");
        return 2;
    }
}
