<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xsl:stylesheet [
  <!ENTITY copy "&#169;">
  <!ENTITY reg "&#174;">
  <!ENTITY nbsp "&#160;">
  <!ENTITY ndash "&#8211;">
  <!ENTITY mdash "&#8212;">
]>
<!-- Single-case report page: made from data/report-data.xml by xsltproc. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:exsl="http://exslt.org/common"
    xmlns:math="http://exslt.org/math"
    extension-element-prefixes="exsl math"
    exclude-result-prefixes="exsl math">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="case" select="/nyra/case"/>
  <xsl:variable name="units" select="$case/report/units"/>
  <xsl:variable name="T">
    <xsl:if test="$case/report/stage = 'transient'">T</xsl:if>
  </xsl:variable>
  <xsl:variable name="speedlines" select="count($case/speedline)"/>
  <xsl:variable name="digits">
    <xsl:choose>
      <xsl:when test="$case/report/digits and number($case/report/digits) &gt; 0">
        <xsl:value-of select="floor(number($case/report/digits))"/>
      </xsl:when>
      <xsl:otherwise>6</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="zeros" select="'000000000000000'"/>

  <!-- ================================================================ numbers -->

  <!-- x with D significant digits: decimal for 10^-3 <= |x| < 10^6, else m x 10^e. -->
  <!-- Beside the values of a point too short to leave out its start: what they are. -->
  <xsl:template name="unconverged-start">
    <xsl:param name="point"/>
    <xsl:if test="$point/unconvergedStart">
      <br/><small class="unconverged-start" style="color:#c0392b">unconverged start: <xsl:choose><xsl:when test="contains($point/unconvergedStart, ' to ')">iterations</xsl:when><xsl:otherwise>iteration</xsl:otherwise></xsl:choose><xsl:text> </xsl:text><xsl:value-of select="$point/unconvergedStart"/> averaged</small>
    </xsl:if>
  </xsl:template>

  <xsl:template name="dimless">
    <xsl:param name="x"/>
    <xsl:variable name="v" select="number($x)"/>
    <xsl:choose>
      <xsl:when test="string($x) = 'N/A'">N/A</xsl:when>
      <xsl:when test="string($v) = 'NaN'"><xsl:value-of select="$x"/></xsl:when>
      <xsl:when test="$v = 0">0</xsl:when>
      <xsl:otherwise>
        <xsl:variable name="a" select="math:abs($v)"/>
        <xsl:variable name="e0" select="floor(math:log($a) div math:log(10))"/>
        <!-- ln|x| / ln 10 rounds below the integer at some powers of ten (1000, 1e6). -->
        <xsl:variable name="e1">
          <xsl:choose>
            <xsl:when test="math:power(10, $e0 + 1) &lt;= $a"><xsl:value-of select="$e0 + 1"/></xsl:when>
            <xsl:when test="$a &lt; math:power(10, $e0)"><xsl:value-of select="$e0 - 1"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$e0"/></xsl:otherwise>
          </xsl:choose>
        </xsl:variable>
        <!-- Rounding to D digits can carry into the next power: 999999.7 is 1.00000 x 10^6. -->
        <xsl:variable name="e">
          <xsl:choose>
            <xsl:when test="round($a * math:power(10, $digits - 1 - $e1)) &gt;= math:power(10, $digits)">
              <xsl:value-of select="$e1 + 1"/>
            </xsl:when>
            <xsl:otherwise><xsl:value-of select="$e1"/></xsl:otherwise>
          </xsl:choose>
        </xsl:variable>
        <xsl:choose>
          <xsl:when test="$e &gt;= -3 and $e &lt;= 5">
            <xsl:variable name="whole">
              <xsl:choose>
                <xsl:when test="$e &lt;= 0">0</xsl:when>
                <xsl:otherwise><xsl:value-of select="substring($zeros, 1, $e + 1)"/></xsl:otherwise>
              </xsl:choose>
            </xsl:variable>
            <xsl:variable name="fraction" select="substring($zeros, 1, $digits - $e - 1)"/>
            <xsl:choose>
              <xsl:when test="string-length($fraction) &gt; 0">
                <xsl:value-of select="format-number($v, concat($whole, '.', $fraction))"/>
              </xsl:when>
              <xsl:otherwise><xsl:value-of select="format-number($v, $whole)"/></xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:variable name="m" select="$v * math:power(10, -$e)"/>
            <xsl:variable name="fraction" select="substring($zeros, 1, $digits - 1)"/>
            <xsl:choose>
              <xsl:when test="string-length($fraction) &gt; 0">
                <xsl:value-of select="format-number($m, concat('0.', $fraction))"/>
              </xsl:when>
              <xsl:otherwise><xsl:value-of select="format-number($m, '0')"/></xsl:otherwise>
            </xsl:choose>
            <xsl:text>&nbsp;×&nbsp;10</xsl:text>
            <sup><xsl:value-of select="$e"/></sup>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An SI value in the report's unit: (value - offset) / factor; differences skip the offset. -->
  <xsl:template name="dimensioned">
    <xsl:param name="value"/>
    <xsl:param name="unit"/>
    <xsl:param name="noofset" select="false()"/>
    <xsl:variable name="offset">
      <xsl:choose>
        <xsl:when test="$noofset or not($unit/@offset)">0</xsl:when>
        <xsl:otherwise><xsl:value-of select="number($unit/@offset)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="factor">
      <xsl:choose>
        <xsl:when test="$unit/@factor and number($unit/@factor) != 0"><xsl:value-of select="number($unit/@factor)"/></xsl:when>
        <xsl:otherwise>1</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="string(number($value)) = 'NaN'">
        <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($value)"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="dimless">
          <xsl:with-param name="x" select="(number($value) - number($offset)) div number($factor)"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Exponents in unit texts reach the page as HTML. -->
  <xsl:template match="sub|sup">
    <xsl:copy-of select="."/>
  </xsl:template>

  <!-- " [ unit ]" of a descriptor column: report unit, fixed markup or an en dash. -->
  <xsl:template name="unit-bracket">
    <xsl:param name="column"/>
    <xsl:param name="units" select="$units"/>
    <xsl:text> [&nbsp;</xsl:text>
    <xsl:choose>
      <xsl:when test="$column/@unit and $units/*[name() = $column/@unit]">
        <xsl:apply-templates select="$units/*[name() = $column/@unit]/node()"/>
      </xsl:when>
      <xsl:when test="$column/@ulabel">
        <xsl:value-of select="$column/@ulabel" disable-output-escaping="yes"/>
      </xsl:when>
      <xsl:otherwise>&ndash;</xsl:otherwise>
    </xsl:choose>
    <xsl:text>&nbsp;]</xsl:text>
  </xsl:template>

  <!-- " [ text ]" for a fixed unit text. -->
  <xsl:template name="bracket">
    <xsl:param name="text" select="'&ndash;'"/>
    <xsl:text> [&nbsp;</xsl:text><xsl:value-of select="$text"/><xsl:text>&nbsp;]</xsl:text>
  </xsl:template>

  <!-- One descriptor column's value: converted when the column names a unit. -->
  <xsl:template name="column-value">
    <xsl:param name="column"/>
    <xsl:param name="point"/>
    <xsl:variable name="value" select="$point/*[name() = $column/@name]"/>
    <xsl:choose>
      <xsl:when test="$column/@unit">
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value" select="string($value)"/>
          <xsl:with-param name="unit" select="$units/*[name() = $column/@unit]"/>
          <xsl:with-param name="noofset" select="boolean($column/@noofset)"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($value)"/></xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ================================================================ figures -->

  <!-- A picture that opens its large twin in a light-box. The comparative page names the element
       and the picture of a case's figure itself. -->
  <xsl:template name="zoom-figure">
    <xsl:param name="id"/>
    <xsl:param name="style" select="''"/>
    <xsl:param name="class" select="'image fit print'"/>
    <xsl:param name="element" select="$id"/>
    <xsl:param name="picture" select="concat('images/', $id)"/>
    <span class="{$class}" id="{$element}">
      <xsl:if test="string($style) != ''">
        <xsl:attribute name="style"><xsl:value-of select="$style"/></xsl:attribute>
      </xsl:if>
      <img src="{$picture}.png" alt=""
           onclick="document.getElementById(this.parentNode.id + '-large').style.display='block'"/>
    </span>
    <span class="lightbox" id="{$element}-large">
      <img class="lightbox-image" src="{$picture}-large.png" alt=""
           onclick="this.parentNode.style.display='none'"/>
    </span>
  </xsl:template>

  <!-- A list of the interfaces and the picture of the chosen one. -->
  <xsl:template name="interface-selector">
    <xsl:param name="name"/>
    <xsl:param name="iSpeedline"/>
    <select onchange="switchSelect(this)" autocomplete="off" style="background:rgb(230,230,230); color:black">
      <xsl:for-each select="$case/interface">
        <option value="{$name}{$T}-{interfaceName}-{$iSpeedline}"><xsl:value-of select="interfaceName"/></option>
      </xsl:for-each>
    </select>
    <xsl:for-each select="$case/interface">
      <xsl:call-template name="zoom-figure">
        <xsl:with-param name="id" select="concat($name, $T, '-', interfaceName, '-', $iSpeedline)"/>
        <xsl:with-param name="style">
          <xsl:if test="position() &gt; 1">display:none</xsl:if>
        </xsl:with-param>
      </xsl:call-template>
    </xsl:for-each>
  </xsl:template>

  <!-- The figures <name><T>-<s> of a descriptor. -->
  <xsl:template name="descriptor-figures">
    <xsl:param name="d"/>
    <xsl:param name="iSpeedline"/>
    <xsl:for-each select="$d/figure">
      <xsl:call-template name="zoom-figure">
        <xsl:with-param name="id" select="concat(., $T, '-', $iSpeedline)"/>
      </xsl:call-template>
    </xsl:for-each>
  </xsl:template>

  <!-- ================================================================ flow column -->

  <!-- The flow header of interface tables: empty for a quantity other than flow rate or velocity.
       The comparative page hands each case the page's quantity. -->
  <xsl:template name="interface-flow-header">
    <xsl:param name="case" select="$case"/>
    <xsl:param name="quantity" select="string($case/reportQuantity)"/>
    <xsl:param name="mass" select="string($case/withTemperature) = '1'"/>
    <xsl:if test="$quantity = 'flowRate' or $quantity = 'velocity'">
      <th style="text-align:center">
        <xsl:choose>
          <xsl:when test="$quantity = 'velocity'">Velocity Magnitude</xsl:when>
          <xsl:otherwise>Flow Rate</xsl:otherwise>
        </xsl:choose>
        <xsl:variable name="column">
          <column>
            <xsl:attribute name="unit">
              <xsl:call-template name="flow-unit">
                <xsl:with-param name="quantity" select="$quantity"/>
                <xsl:with-param name="mass" select="$mass"/>
              </xsl:call-template>
            </xsl:attribute>
          </column>
        </xsl:variable>
        <xsl:call-template name="unit-bracket">
          <xsl:with-param name="column" select="exsl:node-set($column)/column"/>
          <xsl:with-param name="units" select="$case/report/units"/>
        </xsl:call-template>
      </th>
    </xsl:if>
  </xsl:template>

  <!-- The unit of the flow column: velocity, mass or volumetric flow rate. -->
  <xsl:template name="flow-unit">
    <xsl:param name="quantity"/>
    <xsl:param name="mass"/>
    <xsl:choose>
      <xsl:when test="$quantity = 'velocity'">velocity</xsl:when>
      <xsl:when test="$mass">massFlowRate</xsl:when>
      <xsl:otherwise>volumetricFlowRate</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The flow column of flow tables (efficiency values). -->
  <xsl:variable name="flowColumn">
    <xsl:choose>
      <xsl:when test="$case/reportQuantity = 'velocity'">
        <column source="efficiency" name="magUInAvg" label="Velocity Magnitude" unit="velocity"/>
      </xsl:when>
      <xsl:when test="$case/withTemperature = '1'">
        <column source="efficiency" name="massFlowInAvg" label="Flow Rate" unit="massFlowRate"/>
      </xsl:when>
      <xsl:otherwise>
        <column source="efficiency" name="volFlowInAvg" label="Flow Rate" unit="volumetricFlowRate"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:variable>

  <!-- The flow cell of an interface point: phiAvg or magUAvg, nothing for another quantity. -->
  <xsl:template name="interface-flow-cell">
    <xsl:param name="point"/>
    <xsl:param name="case" select="$case"/>
    <xsl:param name="quantity" select="string($case/reportQuantity)"/>
    <xsl:param name="mass" select="string($case/withTemperature) = '1'"/>
    <xsl:if test="$quantity = 'flowRate' or $quantity = 'velocity'">
      <xsl:variable name="unit">
        <xsl:call-template name="flow-unit">
          <xsl:with-param name="quantity" select="$quantity"/>
          <xsl:with-param name="mass" select="$mass"/>
        </xsl:call-template>
      </xsl:variable>
      <td style="text-align:center">
        <xsl:call-template name="dimensioned">
          <xsl:with-param name="value">
            <xsl:choose>
              <xsl:when test="$quantity = 'velocity'"><xsl:value-of select="$point/magUAvg"/></xsl:when>
              <xsl:otherwise><xsl:value-of select="$point/phiAvg"/></xsl:otherwise>
            </xsl:choose>
          </xsl:with-param>
          <xsl:with-param name="unit" select="$case/report/units/*[name() = $unit]"/>
        </xsl:call-template>
      </td>
    </xsl:if>
  </xsl:template>

  <!-- ================================================================ table builders -->

  <xsl:template name="table-header">
    <xsl:param name="d"/>
    <header class="major">
      <h2><xsl:value-of select="$d/title"/></h2>
      <xsl:for-each select="$d/subtitle"><h5><xsl:value-of select="."/></h5></xsl:for-each>
    </header>
  </xsl:template>

  <xsl:template name="column-headers">
    <xsl:param name="d"/>
    <xsl:for-each select="$d/column">
      <th style="text-align:center">
        <xsl:value-of select="@label"/>
        <xsl:call-template name="unit-bracket"><xsl:with-param name="column" select="."/></xsl:call-template>
      </th>
    </xsl:for-each>
  </xsl:template>

  <!-- Per-point values of speedline s beside the section's figures. -->
  <xsl:template name="general-point-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="6u 12u$(medium)">
        <xsl:call-template name="table-header"><xsl:with-param name="d" select="$d"/></xsl:call-template>
        <table style="width:100%; text-align:center">
          <thead>
            <tr>
              <th style="text-align:center">Point Nr.</th>
              <xsl:call-template name="column-headers"><xsl:with-param name="d" select="$d"/></xsl:call-template>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="$case/efficiency/speedline[$iSpeedline]/point">
              <xsl:variable name="p" select="position()"/>
              <tr>
                <td style="text-align:center"><xsl:value-of select="$p"/><xsl:call-template name="unconverged-start"><xsl:with-param name="point" select="$case/efficiency/speedline[$iSpeedline]/point[$p]"/></xsl:call-template></td>
                <xsl:for-each select="$d/column">
                  <xsl:variable name="source" select="@source"/>
                  <td style="text-align:center">
                    <xsl:call-template name="column-value">
                      <xsl:with-param name="column" select="."/>
                      <xsl:with-param name="point" select="$case/*[name() = $source][1]/speedline[$iSpeedline]/point[$p]"/>
                    </xsl:call-template>
                  </td>
                </xsl:for-each>
              </tr>
            </xsl:for-each>
          </tbody>
        </table>
      </div>
      <div class="6u$ 12u$(medium) important(medium)">
        <xsl:call-template name="descriptor-figures">
          <xsl:with-param name="d" select="$d"/>
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
        </xsl:call-template>
      </div>
    </div>
  </xsl:template>

  <!-- Per-point values of every force setup. -->
  <xsl:template name="general-forces-point-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="6u 12u$(medium)">
        <header class="major">
          <h2><xsl:value-of select="$d/title"/></h2>
          <xsl:for-each select="$case/forces">
            <h5>#<xsl:value-of select="position()"/>: <xsl:value-of select="patches"/></h5>
          </xsl:for-each>
        </header>
        <table style="width:100%; text-align:center">
          <thead>
            <tr>
              <th style="text-align:center">Setup Nr.</th>
              <th style="text-align:center">Point Nr.</th>
              <xsl:call-template name="column-headers"><xsl:with-param name="d" select="$d"/></xsl:call-template>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="$case/forces">
              <xsl:variable name="n" select="position()"/>
              <xsl:for-each select="speedline[$iSpeedline]/point">
                <xsl:variable name="point" select="."/>
                <tr>
                  <td style="text-align:center"><xsl:value-of select="$n"/></td>
                  <td style="text-align:center"><xsl:value-of select="position()"/><xsl:call-template name="unconverged-start"><xsl:with-param name="point" select="$case/efficiency/speedline[$iSpeedline]/point[position() = count($point/preceding-sibling::point) + 1]"/></xsl:call-template></td>
                  <xsl:for-each select="$d/column">
                    <td style="text-align:center">
                      <xsl:call-template name="column-value">
                        <xsl:with-param name="column" select="."/>
                        <xsl:with-param name="point" select="$point"/>
                      </xsl:call-template>
                    </td>
                  </xsl:for-each>
                </tr>
              </xsl:for-each>
            </xsl:for-each>
          </tbody>
        </table>
      </div>
      <div class="6u$ 12u$(medium) important(medium)">
        <xsl:call-template name="descriptor-figures">
          <xsl:with-param name="d" select="$d"/>
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
        </xsl:call-template>
      </div>
    </div>
  </xsl:template>

  <!-- A point table with the flow column first. -->
  <xsl:template name="general-point-flow-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <xsl:call-template name="general-point-data-section">
      <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
      <xsl:with-param name="content">
        <xsl:copy-of select="$d/title | $d/subtitle"/>
        <xsl:copy-of select="exsl:node-set($flowColumn)/column"/>
        <xsl:copy-of select="$d/column | $d/figure | $d/ifigure"/>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:variable name="efficiencySubtitle">
    <subtitle><xsl:value-of select="concat($case/efficiency/inlets, ' &mdash; ', $case/efficiency/outlets)"/></subtitle>
    <xsl:if test="$case/efficiency/averagingWindow">
      <subtitle><xsl:value-of select="concat('Averages over the last ', $case/efficiency/averagingWindow, ' of each point (its newest half when the window is longer than half of it)')"/></subtitle>
      <subtitle>The value axes of the charts over time span the rows the averages cover: the start of a point beyond them is clipped.</subtitle>
    </xsl:if>
  </xsl:variable>

  <xsl:template name="efficiency-point-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <xsl:call-template name="general-point-data-section">
      <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
      <xsl:with-param name="content">
        <xsl:copy-of select="$d/title | $d/subtitle"/>
        <xsl:copy-of select="exsl:node-set($efficiencySubtitle)/subtitle"/>
        <xsl:copy-of select="$d/column | $d/figure | $d/ifigure"/>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="efficiency-point-flow-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <xsl:call-template name="general-point-flow-data-section">
      <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
      <xsl:with-param name="content">
        <xsl:copy-of select="$d/title | $d/subtitle"/>
        <xsl:copy-of select="exsl:node-set($efficiencySubtitle)/subtitle"/>
        <xsl:copy-of select="$d/column | $d/figure | $d/ifigure"/>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- Per-point, per-interface values with interface selectors. -->
  <xsl:template name="interfaces-point-flow-data-section">
    <xsl:param name="iSpeedline"/>
    <xsl:param name="content"/>
    <xsl:variable name="d" select="exsl:node-set($content)"/>
    <div class="row 150%">
      <div class="6u 12u$(medium)">
        <header class="major"><h2><xsl:value-of select="$d/title"/></h2></header>
        <table style="width:100%; text-align:center">
          <thead>
            <tr>
              <th style="text-align:center">Point Nr.</th>
              <th style="text-align:center">Interface Name</th>
              <xsl:call-template name="interface-flow-header"/>
              <xsl:call-template name="column-headers"><xsl:with-param name="d" select="$d"/></xsl:call-template>
            </tr>
          </thead>
          <tbody>
            <xsl:for-each select="$case/efficiency/speedline[$iSpeedline]/point">
              <xsl:variable name="p" select="position()"/>
              <xsl:for-each select="$case/interface">
                <xsl:variable name="point" select="speedline[$iSpeedline]/point[$p]"/>
                <tr>
                  <td style="text-align:center"><xsl:value-of select="$p"/><xsl:call-template name="unconverged-start"><xsl:with-param name="point" select="$case/efficiency/speedline[$iSpeedline]/point[$p]"/></xsl:call-template></td>
                  <td style="text-align:center"><xsl:value-of select="interfaceName"/></td>
                  <xsl:call-template name="interface-flow-cell"><xsl:with-param name="point" select="$point"/></xsl:call-template>
                  <xsl:for-each select="$d/column">
                    <td style="text-align:center">
                      <xsl:call-template name="column-value">
                        <xsl:with-param name="column" select="."/>
                        <xsl:with-param name="point" select="$point"/>
                      </xsl:call-template>
                    </td>
                  </xsl:for-each>
                </tr>
              </xsl:for-each>
            </xsl:for-each>
          </tbody>
        </table>
      </div>
      <div class="6u$ 12u$(medium) important(medium)">
        <xsl:for-each select="$d/ifigure">
          <xsl:call-template name="interface-selector">
            <xsl:with-param name="name" select="string(.)"/>
            <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          </xsl:call-template>
        </xsl:for-each>
        <xsl:call-template name="descriptor-figures">
          <xsl:with-param name="d" select="$d"/>
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
        </xsl:call-template>
      </div>
    </div>
  </xsl:template>

  <!-- ================================================================ page -->

  <xsl:template match="/">
    <html lang="en">
      <head>
        <meta charset="utf-8"/>
        <meta http-equiv="content-language" content="en"/>
        <meta name="keywords" content="NYRA, CFD, OpenFOAM, compressor, turbine, pump"/>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title><xsl:value-of select="$case/caseName"/> CFD Simulation Resuls</title>
        <link rel="stylesheet" href="assets/css/main.css"/>
        <link rel="stylesheet" href="assets/css/lightbox.css"/>
        <link rel="shortcut icon" href="images/tarnwell-icon-2.png"/>
        <script src="assets/js/nyra.js">{}</script>
      </head>
      <body>
        <xsl:call-template name="page-header"/>
        <xsl:if test="$speedlines &gt; 1">
          <xsl:call-template name="summary"/>
        </xsl:if>
        <xsl:for-each select="$case/speedline">
          <xsl:variable name="s" select="position()"/>
          <xsl:comment>SPEEDLINE #<xsl:value-of select="$s"/></xsl:comment>
          <xsl:if test="$speedlines &gt; 1">
            <section id="header">
              <div class="inner">
                <a name="speedline{$s}"></a>
                <span class="image" style="display:block; text-align:center"><img src="images/tarnwell-logo.png" alt=""/></span>
                <h1>Speedline #<b><xsl:value-of select="$s"/></b></h1>
              </div>
            </section>
          </xsl:if>
          <xsl:apply-templates select="$case/report/sections/*">
            <xsl:with-param name="iSpeedline" select="$s"/>
          </xsl:apply-templates>
        </xsl:for-each>
        <xsl:call-template name="page-footer"/>
        <script src="assets/js/jquery.min.js"></script>
        <script src="assets/js/jquery.scrolly.min.js"></script>
        <script src="assets/js/skel.min.js"></script>
        <script src="assets/js/util.js"></script>
        <script src="assets/js/main.js"></script>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="page-header">
    <section id="header">
      <div class="inner">
        <span class="image" style="display:block; text-align:center"><img src="images/tarnwell-logo.png" alt=""/></span>
        <h1>
          <div>
            <xsl:text>Hi, this is </xsl:text>
            <xsl:choose>
              <xsl:when test="$case/report/stage = 'transient'">transient</xsl:when>
              <xsl:otherwise>steady-state</xsl:otherwise>
            </xsl:choose>
            <xsl:text> CFD simulation </xsl:text>
            <xsl:if test="$case/report/content = 'light'">(light) </xsl:if>
            <xsl:text>report of:</xsl:text>
          </div>
          <div><b><xsl:value-of select="$case/caseName"/></b></div>
        </h1>
        <p>
          <xsl:text>Created by </xsl:text>
          <a href="#footer">NYRA<sup>&reg;</sup></a>
          <xsl:text>&nbsp;</xsl:text>
          <xsl:value-of select="$case/release"/>
          <xsl:text> on </xsl:text>
          <xsl:value-of select="$case/report/timestamp"/>
        </p>
        <div style="width:100%; height:100%">
          <img src="images/screenshot.png" alt="" style="max-width:100%; max-height:100%"/>
        </div>
        <ul class="actions">
          <xsl:choose>
            <xsl:when test="$speedlines = 1">
              <li><a href="#speedline1" class="button scrolly">Discover</a></li>
            </xsl:when>
            <xsl:otherwise>
              <xsl:for-each select="$case/speedline">
                <li><a href="#speedline{position()}" class="button scrolly">Speedline #<xsl:value-of select="position()"/></a></li>
              </xsl:for-each>
            </xsl:otherwise>
          </xsl:choose>
        </ul>
      </div>
    </section>
  </xsl:template>

  <!-- The all-speedline charts of the listed sections. The comparative page hands its first
       case's sections and its own charts, which have no suffix. -->
  <xsl:template name="summary">
    <xsl:param name="sections" select="$case/report/sections"/>
    <xsl:param name="suffix" select="concat($T, '-1')"/>
    <xsl:param name="class" select="'image fit print'"/>
    <section id="one" class="main style1">
      <div class="container">
        <div class="row 150%">
          <xsl:if test="$sections/efficiency">
            <div class="6u 12u$(medium)">
              <xsl:call-template name="zoom-figure">
                <xsl:with-param name="id" select="concat('flowRateVsEfficiencyAll', $suffix)"/>
                <xsl:with-param name="class" select="$class"/>
              </xsl:call-template>
            </div>
          </xsl:if>
          <xsl:if test="$sections/totalPressureDifference">
            <div class="6u$ 12u$(medium) important(medium)">
              <xsl:call-template name="zoom-figure">
                <xsl:with-param name="id" select="concat('flowRateVsTotalPressureDifferenceAll', $suffix)"/>
                <xsl:with-param name="class" select="$class"/>
              </xsl:call-template>
            </div>
          </xsl:if>
          <xsl:if test="$sections/totalPressureRatio">
            <div class="6u$ 12u$(medium) important(medium)">
              <xsl:call-template name="zoom-figure">
                <xsl:with-param name="id" select="concat('flowRateVsTotalPressureRatioAll', $suffix)"/>
                <xsl:with-param name="class" select="$class"/>
              </xsl:call-template>
            </div>
          </xsl:if>
        </div>
      </div>
    </section>
  </xsl:template>

  <!-- The footer: release and time of the report, or of every compared report, and its data file. -->
  <xsl:template name="page-footer">
    <xsl:param name="cases" select="$case"/>
    <xsl:param name="data" select="'data/report-data.xml'"/>
    <xsl:param name="compare" select="false()"/>
    <section id="footer">
      <div class="inner">
        <p>
          <xsl:text>NYRA</xsl:text><sup>&reg;</sup>
          <xsl:choose>
            <xsl:when test="$compare">
              <xsl:text> comparison of CFD simulation reports, made from </xsl:text>
              <a href="{$data}"><xsl:value-of select="$data"/></a>
              <xsl:text>:</xsl:text>
              <xsl:for-each select="$cases">
                <br/>
                <xsl:value-of select="concat('Report #', position(), ': ', caseName, ', release ', release,
                                             ', made on ', report/timestamp)"/>
              </xsl:for-each>
              <br/>
            </xsl:when>
            <xsl:otherwise>
              <xsl:text> CFD simulation report, release </xsl:text><xsl:value-of select="$cases/release"/>
              <xsl:text>, made on </xsl:text><xsl:value-of select="$cases/report/timestamp"/>
              <xsl:text> from </xsl:text><a href="{$data}"><xsl:value-of select="$data"/></a>
              <xsl:text>. </xsl:text>
            </xsl:otherwise>
          </xsl:choose>
          <a href="#header" class="scrolly">Back to top</a>
        </p>
      </div>
    </section>
  </xsl:template>

  <!-- ================================================================ sections -->

  <!-- "main style1" for the first listed section, "main style2" for the second, and so on. -->
  <xsl:template name="section-class">
    <xsl:value-of select="concat('main style', 1 + count(preceding-sibling::*) mod 2)"/>
  </xsl:template>

  <!-- A listed section without a rule adds nothing. -->
  <xsl:template match="sections/*" priority="-1">
    <xsl:param name="iSpeedline"/>
  </xsl:template>

  <xsl:template match="sections/simulationStats">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <section id="speedline{$s}">
      <xsl:attribute name="class"><xsl:call-template name="section-class"/></xsl:attribute>
      <div class="container">
        <div class="row 150%">
          <div class="6u 12u$(medium)">
            <header class="major"><h2>Simulation Stats</h2></header>
            <xsl:call-template name="simulation-stats-table">
              <xsl:with-param name="s" select="$s"/>
            </xsl:call-template>
            <!-- The points of the speedline whose physics does not hold, as the case log warns of them. -->
            <xsl:for-each select="$case/efficiency/speedline[$s]/point/pointWarning">
              <p class="point-warning" style="color:#c0392b">Warning: <xsl:value-of select="."/></p>
            </xsl:for-each>
            <!-- A transient point ended before its time: where, and the times its averages cover. -->
            <xsl:for-each select="$case/efficiency/speedline[$s]/point[endedEarly]">
              <p class="point-ended-early" style="color:#c0392b">Point #<xsl:value-of select="count(preceding-sibling::point) + 1"/> ended early, at <xsl:value-of select="endedEarly"/> (command "next" or the convergence check): its averages cover its times <xsl:value-of select="averagedTimes"/>.</p>
            </xsl:for-each>
          </div>
          <div class="6u$ 12u$(medium) important(medium)">
            <xsl:call-template name="zoom-figure">
              <xsl:with-param name="id" select="concat('plotFlowRate', $T, '-', $s)"/>
            </xsl:call-template>
            <xsl:if test="$case/report/stage = 'stationary'">
              <xsl:call-template name="zoom-figure">
                <xsl:with-param name="id" select="concat('residuum-', $s)"/>
              </xsl:call-template>
            </xsl:if>
          </div>
        </div>
        <!-- One light-box for the page: the topology links of all speedlines open it. -->
        <xsl:if test="$s = 1">
          <div>
            <xsl:call-template name="component-graph-lightbox"/>
          </div>
        </xsl:if>
      </div>
    </section>
  </xsl:template>

  <!-- The Simulation Stats table of speedline s of a case. The comparative page builds one per case:
       key is the suffix of the detail rows' ids, arg the argument of the calls that toggle them,
       graph the id of the component-graph light-box. -->
  <xsl:template name="simulation-stats-table">
    <xsl:param name="case" select="$case"/>
    <xsl:param name="s"/>
    <xsl:param name="key" select="$s"/>
    <xsl:param name="arg" select="$key"/>
    <xsl:param name="graph" select="'componentGraph'"/>
    <xsl:variable name="speedline" select="$case/speedline[$s]"/>
      <table style="width:100%; text-align:center">
        <tbody>
          <tr><td style="text-align:center">Test Case Name</td>
              <td style="text-align:center"><xsl:value-of select="$case/caseName"/></td></tr>
          <tr><td style="text-align:center">Number of Points<xsl:call-template name="bracket"/></td>
              <td style="text-align:center"><xsl:value-of select="$speedline/numberOfPoints"/></td></tr>
          <tr><td style="text-align:center">Machine Type</td>
              <td style="text-align:center"><xsl:value-of select="$case/machineType"/></td></tr>
          <tr><td style="text-align:center">Rotation Speed<xsl:call-template name="bracket">
                <xsl:with-param name="text" select="string($speedline/rotationSpeed/@unit)"/></xsl:call-template></td>
              <td style="text-align:center">
                <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($speedline/rotationSpeed)"/></xsl:call-template>
              </td></tr>
          <tr><td style="text-align:center">Number of Components<xsl:call-template name="bracket"/><br/><xsl:text>(</xsl:text><a href="#" onclick="document.getElementById('{$graph}').style.display='block'; return false;">topology</a><xsl:text>)</xsl:text></td>
              <td style="text-align:center"><xsl:value-of select="count($case/component)"/></td></tr>
          <tr><td style="text-align:center">Mesh Size<xsl:call-template name="bracket">
                <xsl:with-param name="text" select="'cells'"/></xsl:call-template><br/><xsl:text>(</xsl:text><a href="#" onclick="jsMeshDetails({$arg}); return false;">details</a><xsl:text>)</xsl:text></td>
              <td style="text-align:center">
                <xsl:for-each select="$case/component">
                  <xsl:value-of select="componentName"/> : <xsl:value-of select="numberOfCells"/><br/>
                </xsl:for-each>
                <xsl:text>Total : </xsl:text><xsl:value-of select="sum($case/component/numberOfCells)"/>
              </td></tr>
          <tr style="display:none"></tr>
          <tr id="meshDetails-{$key}" style="display:none">
            <td colspan="2" style="text-align:center">
              <xsl:text>Mesh details</xsl:text><xsl:call-template name="bracket"><xsl:with-param name="text" select="'mm'"/></xsl:call-template>
              <xsl:text>:</xsl:text><br/>
              <table style="width:100%; font-size:75%">
                <thead>
                  <tr><th>Component</th><th>Property</th><th>Min</th><th>Max</th><th>Avg</th></tr>
                </thead>
                <tbody>
                  <xsl:for-each select="$case/component">
                    <xsl:variable name="c" select="position()"/>
                    <xsl:for-each select="meshStats/*">
                      <tr>
                        <td><xsl:value-of select="$c"/></td>
                        <td><xsl:value-of select="name()"/></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(minVal)"/></xsl:call-template></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(maxVal)"/></xsl:call-template></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(avgVal)"/></xsl:call-template></td>
                      </tr>
                    </xsl:for-each>
                    <tr>
                      <td><xsl:value-of select="$c"/></td>
                      <td style="text-align:right"><i>Warnings:</i></td>
                      <td colspan="3">
                        <xsl:for-each select="meshWarnings/warning">
                          <xsl:value-of select="."/><br/>
                        </xsl:for-each>
                      </td>
                    </tr>
                  </xsl:for-each>
                </tbody>
              </table>
            </td>
          </tr>
          <tr><td style="text-align:center" colspan="2">Average y+ at walls<xsl:call-template name="bracket"/><br/><xsl:text>(</xsl:text><a href="#" onclick="jsYPlus({$arg}); return false;">details</a><xsl:text>)</xsl:text></td></tr>
          <tr style="display:none"></tr>
          <tr id="yPlus-{$key}" style="display:none">
            <td colspan="2" style="text-align:center">
              <xsl:text>y+ details:</xsl:text><br/>
              <table style="width:100%; font-size:75%">
                <thead>
                  <tr><th>Point</th><th>Patch</th><th>Min</th><th>Max</th><th>Avg</th></tr>
                </thead>
                <tbody>
                  <xsl:for-each select="$case/yPlus/speedline[$s]/point">
                    <xsl:variable name="p" select="position()"/>
                    <xsl:for-each select="patch">
                      <tr>
                        <td><xsl:value-of select="$p"/></td>
                        <td><xsl:value-of select="patchName"/></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(minYp)"/></xsl:call-template></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(maxYp)"/></xsl:call-template></td>
                        <td><xsl:call-template name="dimless"><xsl:with-param name="x" select="string(avgYp)"/></xsl:call-template></td>
                      </tr>
                    </xsl:for-each>
                  </xsl:for-each>
                </tbody>
              </table>
            </td>
          </tr>
          <tr><td style="text-align:center">Wall-clock time<xsl:call-template name="bracket">
                <xsl:with-param name="text" select="'hh:mm:ss'"/></xsl:call-template></td>
              <td style="text-align:center"><xsl:value-of select="$speedline/wallClockTime"/></td></tr>
          <tr><td style="text-align:center">Parallel Processors<xsl:call-template name="bracket"/></td>
              <td style="text-align:center"><xsl:value-of select="$case/processors"/></td></tr>
          <tr><td style="text-align:center">Fluid Name</td>
              <td style="text-align:center"><xsl:value-of select="$case/fluidName"/></td></tr>
          <tr><td style="text-align:center">Physical Model</td>
              <td style="text-align:center"><xsl:value-of select="$case/physicalModel"/></td></tr>
          <tr><td style="text-align:center">Equation of state</td>
              <td style="text-align:center"><xsl:value-of select="$case/equationOfState"/></td></tr>
          <tr><td style="text-align:center">Numerical order</td>
              <td style="text-align:center"><xsl:value-of select="$case/numericalOrder"/></td></tr>
          <tr><td style="text-align:center">Turbulence model</td>
              <td style="text-align:center"><xsl:value-of select="$case/turbulenceModel"/></td></tr>
        </tbody>
      </table>
  </xsl:template>

  <!-- The light-box of the component graph; a click on it hides it. -->
  <xsl:template name="component-graph-lightbox">
    <xsl:param name="id" select="'componentGraph'"/>
    <xsl:param name="picture" select="'images/componentGraph.png'"/>
    <span class="lightbox" id="{$id}" onclick="this.style.display='none'">
      <img class="lightbox-image" src="{$picture}" alt=""/>
    </span>
  </xsl:template>

  <!-- The frame of a table section: section, container and the table blocks. -->
  <xsl:template name="table-section">
    <xsl:param name="body"/>
    <section id="one">
      <xsl:attribute name="class"><xsl:call-template name="section-class"/></xsl:attribute>
      <div class="container">
        <xsl:copy-of select="$body"/>
      </div>
    </section>
  </xsl:template>

  <xsl:template match="sections/fanCharacteristic">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Fan Characteristic</title>
            <column source="efficiency" name="phiAvg" label="Flow number"/>
            <column source="efficiency" name="psiAvg" label="Compression number"/>
            <figure>compression</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/performanceCurve">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Performance Curve</title>
            <column source="efficiency" name="advRatioAvg" label="Advance Ratio"/>
            <column source="efficiency" name="thrustCoeffAvg" label="Thrust Coefficient"/>
            <column source="efficiency" name="torqueCoeffAvg" label="Torque Coefficient"/>
            <figure>performanceCurve</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/efficiency">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Efficiency</title>
            <column source="efficiency" name="efficiencyAvg" label="Efficiency"/>
            <figure>flowRateVsEfficiency</figure>
            <figure>efficiency</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/forces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="general-forces-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Force Coefficients</title>
            <column source="forces" name="liftCoeffAvg" label="Lift Coeff"/>
            <column source="forces" name="dragCoeffAvg" label="Drag Coeff"/>
            <column source="forces" name="momtCoeffAvg" label="Moment Coeff"/>
            <figure>flowRateVsForceCoeffs</figure>
            <figure>forceCoeffs</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/forceXYZ">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="general-forces-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Forces X Y Z</title>
            <column source="forces" name="forceXAvg" label="Fx" ulabel="N"/>
            <column source="forces" name="forceYAvg" label="Fy" ulabel="N"/>
            <column source="forces" name="forceZAvg" label="Fz" ulabel="N"/>
            <figure>flowRateVsForces</figure>
            <figure>forces</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/torqueXYZ">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="general-forces-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Torques X Y Z</title>
            <column source="forces" name="torqueXAvg" label="Tx" ulabel="N.m"/>
            <column source="forces" name="torqueYAvg" label="Ty" ulabel="N.m"/>
            <column source="forces" name="torqueZAvg" label="Tz" ulabel="N.m"/>
            <figure>flowRateVsMoments</figure>
            <figure>moments</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/head">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Head</title>
            <column source="efficiency" name="headAvg" label="Head" ulabel="m"/>
            <figure>flowRateVsHead</figure>
            <figure>head</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/torque">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="general-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Torque</title>
            <column source="efficiency" name="torqueAvg" label="Torque" ulabel="N.m"/>
            <figure>flowRateVsTorque</figure>
            <figure>torque</figure>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="general-point-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Axial Force</title>
            <column source="efficiency" name="axialForceAvg" label="Axial Force" ulabel="N"/>
            <figure>flowRateVsAxialForce</figure>
            <figure>axialForce</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureRatio">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Pressure Ratio</title>
            <column source="efficiency" name="pTotRatioAvg" label="Total Pressure Ratio"/>
            <figure>flowRateVsTotalPressureRatio</figure>
            <figure>totalPressureRatio</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureDifference">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Pressure Difference</title>
            <column source="efficiency" name="deltaPTotAvg" label="Total Pressure Difference" unit="pressure" noofset="1"/>
            <figure>flowRateVsTotalPressureDifference</figure>
            <figure>totalPressureDifference</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressurePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interfaces-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Pressure per Interfaces</title>
            <column name="pTotAvg" label="Total Pressure" unit="pressure"/>
            <ifigure>flowRateVsTotalPressurePerInterfaces</ifigure>
            <ifigure>totalPressurePerInterfaces</ifigure>
            <figure>totalPressureProfile</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperatureDifference">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="efficiency-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Temperature Difference</title>
            <column source="efficiency" name="deltaTTotAvg" label="Total Temperature Difference" unit="temperature" noofset="1"/>
            <figure>flowRateVsTotalTemperatureDifference</figure>
            <figure>totalTemperatureDifference</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperaturePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interfaces-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Total Temperature per Interfaces</title>
            <column name="TTotAvg" label="Total Temperature" unit="temperature"/>
            <ifigure>flowRateVsTotalTemperaturePerInterfaces</ifigure>
            <ifigure>totalTemperaturePerInterfaces</ifigure>
            <figure>totalTemperatureProfile</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/velocityMagnitudePerInterfaces">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="interfaces-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Velocity Magnitude per Interfaces</title>
            <column name="magUAvg" label="Velocity Magnitude" ulabel="m/s"/>
            <ifigure>flowRateVsVelocityMagnitudePerInterfaces</ifigure>
            <ifigure>velocityMagnitudePerInterfaces</ifigure>
            <figure>velocityMagnitudeProfile</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/cavitationRisk">
    <xsl:param name="iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <xsl:call-template name="general-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Cavitation Risk</title>
            <column source="cavitation" name="cavitatingVol" label="Cavitating Volume" ulabel="m&lt;sup&gt;3&lt;/sup&gt;"/>
            <column source="cavitation" name="cavitatingPer" label="Cavitating Volume" ulabel="%"/>
            <figure>flowRateVsCavitationRisk</figure>
            <figure>cavitationRisk</figure>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="general-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Cavitation Index</title>
            <column source="cavitation" name="cavitationIndex" label="Cavitation Index"/>
            <figure>flowRateVsCavitationIndex</figure>
            <figure>cavitationIndex</figure>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="general-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Net Positive Suction Head</title>
            <column source="cavitation" name="npsh" label="NPSH" ulabel="m"/>
            <figure>flowRateVsNPSH</figure>
            <figure>NPSH</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/circumferentialMeridionalAngle">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="row 150%">
          <div class="6u 12u$(medium)">
            <header class="major"><h2>Circumferential and Meridional Angle</h2></header>
            <xsl:call-template name="circumferential-angle-table">
              <xsl:with-param name="s" select="$s"/>
            </xsl:call-template>
            <xsl:call-template name="relative-velocity-note"/>
            <div></div>
          </div>
          <div class="6u$ 12u$(medium) important(medium)">
            <xsl:call-template name="interface-selector">
              <xsl:with-param name="name" select="'flowRateVsCircumferentialAngle'"/>
              <xsl:with-param name="iSpeedline" select="$s"/>
            </xsl:call-template>
            <xsl:call-template name="interface-selector">
              <xsl:with-param name="name" select="'circumferentialAngle'"/>
              <xsl:with-param name="iSpeedline" select="$s"/>
            </xsl:call-template>
          </div>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- The angle table of speedline s of a case: "*" marks the angles of a rotating interface.
       quantity and mass choose the flow column as for the interface tables. -->
  <xsl:template name="circumferential-angle-table">
    <xsl:param name="case" select="$case"/>
    <xsl:param name="s"/>
    <xsl:param name="quantity" select="string($case/reportQuantity)"/>
    <xsl:param name="mass" select="string($case/withTemperature) = '1'"/>
      <table style="width:100%; text-align:center">
        <thead>
          <tr>
            <th style="text-align:center">Point Nr.</th>
            <th style="text-align:center">Interface Name</th>
            <xsl:call-template name="interface-flow-header">
            <xsl:with-param name="case" select="$case"/>
            <xsl:with-param name="quantity" select="$quantity"/>
            <xsl:with-param name="mass" select="$mass"/>
          </xsl:call-template>
            <th style="text-align:center">Circumferential Angle<xsl:call-template name="bracket"><xsl:with-param name="text" select="'deg'"/></xsl:call-template></th>
            <th style="text-align:center">Meridional Angle<xsl:call-template name="bracket"><xsl:with-param name="text" select="'deg'"/></xsl:call-template></th>
          </tr>
        </thead>
        <tbody>
          <xsl:for-each select="$case/efficiency/speedline[$s]/point">
            <xsl:variable name="p" select="position()"/>
            <xsl:for-each select="$case/interface">
              <xsl:variable name="point" select="speedline[$s]/point[$p]"/>
              <xsl:variable name="mark"><xsl:if test="rotating">*</xsl:if></xsl:variable>
              <tr>
                <td style="text-align:center"><xsl:value-of select="$p"/><xsl:call-template name="unconverged-start"><xsl:with-param name="point" select="$case/efficiency/speedline[$s]/point[$p]"/></xsl:call-template></td>
                <td style="text-align:center"><xsl:value-of select="interfaceName"/></td>
                <xsl:call-template name="interface-flow-cell">
                <xsl:with-param name="point" select="$point"/>
                <xsl:with-param name="case" select="$case"/>
                <xsl:with-param name="quantity" select="$quantity"/>
                <xsl:with-param name="mass" select="$mass"/>
              </xsl:call-template>
                <td style="text-align:center">
                  <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($point/circAngAvg)"/></xsl:call-template>
                  <xsl:value-of select="$mark"/>
                </td>
                <td style="text-align:center">
                  <xsl:call-template name="dimless"><xsl:with-param name="x" select="string($point/meriAngAvg)"/></xsl:call-template>
                  <xsl:value-of select="$mark"/>
                </td>
              </tr>
            </xsl:for-each>
          </xsl:for-each>
        </tbody>
      </table>
  </xsl:template>

  <xsl:template name="relative-velocity-note">
    <p><small>(*) Calculated from the <i>relative</i> velocity.</small></p>
  </xsl:template>

  <xsl:template match="sections/multiphaseCavitation">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="row 150%">
          <div class="6u 12u$(medium)">
            <header class="major"><h2>Multiphase cavitation</h2></header>
            <table style="width:100%; text-align:center">
              <thead>
                <tr>
                  <th style="text-align:center">Point Nr.</th>
                  <xsl:call-template name="interface-flow-header"/>
                  <th style="text-align:center">Cavitating Volume [&nbsp;m<sup>3</sup>&nbsp;]</th>
                  <th style="text-align:center">Cavitating Volume<xsl:call-template name="bracket"><xsl:with-param name="text" select="'%'"/></xsl:call-template></th>
                </tr>
              </thead>
              <tbody>
                <xsl:for-each select="$case/cavitation/speedline[$s]/point">
                  <xsl:variable name="p" select="position()"/>
                  <xsl:variable name="efficiency" select="$case/efficiency/speedline[$s]/point[$p]"/>
                  <tr>
                    <td style="text-align:center"><xsl:value-of select="$p"/></td>
                    <xsl:if test="$case/reportQuantity = 'flowRate' or $case/reportQuantity = 'velocity'">
                      <xsl:variable name="flow" select="exsl:node-set($flowColumn)/column"/>
                      <td style="text-align:center">
                        <xsl:call-template name="dimensioned">
                          <xsl:with-param name="value" select="string($efficiency/*[name() = $flow/@name])"/>
                          <xsl:with-param name="unit" select="$units/*[name() = $flow/@unit]"/>
                        </xsl:call-template>
                      </td>
                    </xsl:if>
                    <xsl:choose>
                      <xsl:when test="vapourVolume = 'N/A'">
                        <td style="text-align:center">N/A</td>
                        <td style="text-align:center">N/A</td>
                      </xsl:when>
                      <xsl:otherwise>
                        <td style="text-align:center">
                          <xsl:call-template name="dimless"><xsl:with-param name="x" select="string(vapourVolume)"/></xsl:call-template>
                        </td>
                        <td style="text-align:center">
                          <xsl:choose>
                            <xsl:when test="fluidVolume = 'N/A'">N/A</xsl:when>
                            <xsl:otherwise>
                              <xsl:call-template name="dimless">
                                <xsl:with-param name="x" select="100 * number(vapourVolume) div (number(fluidVolume) + number(vapourVolume))"/>
                              </xsl:call-template>
                            </xsl:otherwise>
                          </xsl:choose>
                        </td>
                      </xsl:otherwise>
                    </xsl:choose>
                  </tr>
                </xsl:for-each>
              </tbody>
            </table>
          </div>
          <div class="6u$ 12u$(medium) important(medium)">
            <xsl:call-template name="zoom-figure">
              <xsl:with-param name="id" select="concat('flowRateVsCavitationRisk', $T, '-', $s)"/>
            </xsl:call-template>
            <xsl:call-template name="zoom-figure">
              <xsl:with-param name="id" select="concat('cavitationRisk', $T, '-', $s)"/>
            </xsl:call-template>
          </div>
        </div>
        <xsl:call-template name="general-point-flow-data-section">
          <xsl:with-param name="iSpeedline" select="$iSpeedline"/>
          <xsl:with-param name="content">
            <title>Net Positive Suction Head</title>
            <column source="cavitation" name="npsh" label="NPSH" ulabel="m"/>
            <figure>flowRateVsNPSH</figure>
            <figure>NPSH</figure>
          </xsl:with-param>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- The jsToggle calls that open and close one setup's rows, figures and collapse link. -->
  <xsl:template name="setup-toggle">
    <xsl:param name="prefix"/>
    <xsl:param name="rows"/>
    <xsl:for-each select="exsl:node-set($rows)/part">
      <xsl:value-of select="concat('jsToggle(', &quot;'&quot;, $prefix, '-', ., &quot;'&quot;, ', ', &quot;'table-row'&quot;, '); ')"/>
    </xsl:for-each>
    <xsl:value-of select="concat('jsToggle(', &quot;'&quot;, $prefix, '-figures', &quot;'&quot;, ', ', &quot;'block'&quot;, '); ')"/>
    <xsl:value-of select="concat('jsToggle(', &quot;'&quot;, $prefix, '-collapse', &quot;'&quot;, ', ', &quot;'block'&quot;, '); ')"/>
    <xsl:text>return false;</xsl:text>
  </xsl:template>

  <xsl:variable name="bladeToBladeRows">
    <part>meshes</part><part>hubs</part><part>shrouds</part><part>field</part><part>heights</part>
  </xsl:variable>
  <xsl:variable name="circMeanRows">
    <part>meshes</part><part>field</part>
  </xsl:variable>

  <xsl:template match="sections/bladeToBladeView">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <xsl:variable name="points" select="$case/efficiency/speedline[$s]/point"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="12u 12u$(medium)">
          <header class="major"><h2>Blade to Blade View</h2></header>
          <xsl:for-each select="$case/bladeToBladeView">
            <xsl:variable name="v" select="position()"/>
            <xsl:variable name="prefix" select="concat('bladeToBlade-', $s, '-', $v)"/>
            <xsl:variable name="setup" select="."/>
            <xsl:variable name="toggle">
              <xsl:call-template name="setup-toggle">
                <xsl:with-param name="prefix" select="$prefix"/>
                <xsl:with-param name="rows" select="$bladeToBladeRows"/>
              </xsl:call-template>
            </xsl:variable>
            <div>
              <table>
                <tbody>
                  <tr><td colspan="2"><a href="#" onclick="{$toggle}">Setup #<xsl:value-of select="$v"/></a></td></tr>
                  <tr id="{$prefix}-meshes" style="display:none"><td>Meshes:</td><td><xsl:value-of select="meshes"/></td></tr>
                  <tr id="{$prefix}-hubs" style="display:none"><td>Hub patches:</td><td><xsl:value-of select="hubs"/></td></tr>
                  <tr id="{$prefix}-shrouds" style="display:none"><td>Shroud patches:</td><td><xsl:value-of select="shrouds"/></td></tr>
                  <tr id="{$prefix}-field" style="display:none"><td>Field:</td><td><xsl:value-of select="field"/></td></tr>
                  <tr id="{$prefix}-heights" style="display:none"><td>Span:</td>
                    <td><xsl:for-each select="height"><xsl:value-of select="."/>&nbsp;</xsl:for-each></td></tr>
                </tbody>
              </table>
            </div>
            <div id="{$prefix}-figures" style="display:none; text-align:center">
              <xsl:choose>
                <xsl:when test="groupByPoint">
                  <xsl:for-each select="$points">
                    <xsl:variable name="p" select="position()"/>
                    <xsl:for-each select="$setup/height">
                      <xsl:call-template name="zoom-figure">
                        <xsl:with-param name="id" select="concat('bladeToBladeView', $T, '-', $s, '-', $p, '-', $v, '-', position())"/>
                      </xsl:call-template>
                    </xsl:for-each>
                  </xsl:for-each>
                </xsl:when>
                <xsl:otherwise>
                  <xsl:for-each select="height">
                    <xsl:variable name="h" select="position()"/>
                    <xsl:for-each select="$points">
                      <xsl:call-template name="zoom-figure">
                        <xsl:with-param name="id" select="concat('bladeToBladeView', $T, '-', $s, '-', position(), '-', $v, '-', $h)"/>
                      </xsl:call-template>
                    </xsl:for-each>
                  </xsl:for-each>
                </xsl:otherwise>
              </xsl:choose>
            </div>
            <p id="{$prefix}-collapse" style="display:none; text-align:right">
              <a href="#" onclick="{$toggle}">Collapse Setup #<xsl:value-of select="$v"/></a>
            </p>
          </xsl:for-each>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/circMean">
    <xsl:param name="iSpeedline"/>
    <xsl:variable name="s" select="$iSpeedline"/>
    <xsl:variable name="points" select="$case/efficiency/speedline[$s]/point"/>
    <xsl:call-template name="table-section">
      <xsl:with-param name="body">
        <div class="12u 12u$(medium)">
          <header class="major"><h2>Circ Mean</h2></header>
          <xsl:for-each select="$case/circMean">
            <xsl:variable name="v" select="position()"/>
            <xsl:variable name="prefix" select="concat('circMean-', $s, '-', $v)"/>
            <xsl:variable name="toggle">
              <xsl:call-template name="setup-toggle">
                <xsl:with-param name="prefix" select="$prefix"/>
                <xsl:with-param name="rows" select="$circMeanRows"/>
              </xsl:call-template>
            </xsl:variable>
            <div>
              <table>
                <tbody>
                  <tr><td colspan="2"><a href="#" onclick="{$toggle}">Setup #<xsl:value-of select="$v"/></a></td></tr>
                  <tr id="{$prefix}-meshes" style="display:none"><td>Meshes:</td><td><xsl:value-of select="meshes"/></td></tr>
                  <tr id="{$prefix}-field" style="display:none"><td>Field:</td><td><xsl:value-of select="field"/></td></tr>
                </tbody>
              </table>
            </div>
            <div id="{$prefix}-figures" style="display:none; text-align:center">
              <xsl:for-each select="$points">
                <xsl:call-template name="zoom-figure">
                  <xsl:with-param name="id" select="concat('circMean', $T, '-', $s, '-', position(), '-', $v)"/>
                </xsl:call-template>
              </xsl:for-each>
            </div>
            <p id="{$prefix}-collapse" style="display:none; text-align:right">
              <a href="#" onclick="{$toggle}">Collapse Setup #<xsl:value-of select="$v"/></a>
            </p>
          </xsl:for-each>
        </div>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
